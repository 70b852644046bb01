#pragma once
// The installation's default print output: the one place that decides where
// "the printer" is.
#include <string>
#include <string_view>

#include "platform/dosfs.h"

namespace platform {

inline constexpr const char* kPrinterEnv = "KEDGE_PRINTER";
inline constexpr const char* kPrinterFile = "PRINTER.TXT";

struct PrintOutput {
  std::string host_path;  // empty when there is none
  std::string error;      // why not
};

// KEDGE_PRINTER when set: a host file path, never a command ("|lpr" is
// refused). Otherwise PRINTER.TXT in the current directory of the current DOS
// drive.
PrintOutput default_print_output(const DosFs& fs);

// Appends the bytes to the output in one write, so that two programs printing
// at once never mix their lines. False with a reason when it fails.
bool append_print_output(const PrintOutput& out, std::string_view bytes, std::string& error);

}  // namespace platform
