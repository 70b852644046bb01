#pragma once
// Diagnostic mode: its keys, the dump screens, the heap walk, the information
// screen and the check when TAMSU ends.
#include <cstdint>

#include "tamsu/print_context.h"

namespace tamsu {

// stage_f, queue_f, order_f and spawn_f to upper case, copies_f N.
void unlock_settings(PrintState& st);

// Carries out a diagnostic key; false when it is none or diagnostic mode is off.
bool diagnostic_key(PrintContext& ctx, uint16_t key);

// The main menu's switch: 254 or 255, then Q, J, X in either case, toggles
// diagnostic mode (and unlocks the settings). feed returns true when it took
// the key; a wrong letter after 254 or 255 beeps and is taken.
class DiagnosticSwitch {
 public:
  bool feed(PrintContext& ctx, uint16_t key);

 private:
  int matched_ = -1;  // -1: waiting for 254/255; else letters of "QJX" matched
};

void report_filesize(PrintContext& ctx);  // Alt-T, the information screen
void heapdump(PrintContext& ctx);         // Alt-U
void dump_screens(PrintContext& ctx);     // Ctrl-D
// Registered for the end of the program: in diagnostic mode it shows the heap
// figures and waits for a key.
void exit_check(PrintContext& ctx);

// The colour tables of Alt-1, Alt-2 and Alt-3.
extern const uint8_t kDiagnosticColours[3][16];

}  // namespace tamsu
