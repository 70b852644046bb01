#pragma once
// The hand-over at the end of VELDA's work: the two command slots and the
// message, by the key that ended the work.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/block.h"

namespace frame {

struct Handover {
  std::string next_command;
  std::optional<std::string> return_command;  // none for the file selector
  std::string message;
  bool keep_review_file = false;  // the on-screen review reads REPORT.$R$
};

struct HandoverInput {
  uint16_t key = 0;         // last key of the main loop
  std::string report;       // base name
  std::string report_path;  // full DOS file name of the report
  std::string review_path;  // REPORT.$R$ in dat_path
  std::string form_header;  // "1025:"
  char section = 'A';       // current section letter (data service)
};

// The command lines and message for the key (texts and formats of the block
// routines); nullopt when the form offers no such target.
std::optional<Handover> compose_handover(platform::Settings settings, const HandoverInput& input);

}  // namespace frame
