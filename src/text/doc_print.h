#pragma once
// Printing a store: the document printing program (DOS name PRTDX.COM, beside
// the print program) is started with the store's file name and writes every
// document as plain text to the installation's print output.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosfs.h"
#include "text/doc_store.h"
#include "text/store_session.h"

namespace text {

inline constexpr std::string_view kDocPrintProgram = "PRTDX.COM";
inline constexpr std::string_view kDocPrintBinary = "docprint";  // installed beside the other programs

enum class PrintRun { printed, cannot_start, failed };

// The host program for the DOS name: the file itself when it is a host
// executable, else docprint installed beside the running program. Empty when
// there is neither.
std::string doc_print_binary(const platform::DosFs& fs, std::string_view dos_program);

// Starts the printing program on the store (full DOS name) without a shell and
// waits for it.
PrintRun print_store(StoreSession& s, std::string_view file);

// What the printing program writes: a heading with the store's name, then
// each document that holds text under its number, its strings one per line and
// long ones wrapped; a form feed ends the job.
std::string store_print_text(std::string_view store_name, const std::vector<Doc>& docs);

}  // namespace text
