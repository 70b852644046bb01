#pragma once
// The device and program commands of PAK blocks and printer definitions
// (docommand), the file copy to the printer (pbcopy), alignment and the stop key.
#include <cstdint>
#include <string>
#include <string_view>

#include "tamsu/pak/pak_loader.h"
#include "tamsu/print_context.h"

namespace tamsu {

// prtopen / prtclose through the printer port; a fault ends TAMSU.
void port_open(PrintContext& ctx);
void port_close(PrintContext& ctx);
// prtstr: bytes to the open printer.
void prtstr(PrintContext& ctx, std::string_view bytes);
// Runs one printer slot command (start_cmd, cr_cmd ...), when it has any text.
void run_slot(PrintContext& ctx, PrinterSlot slot, int times = 1);

// Carries out `command` with `text` in place of its own body (its replaced
// form). Returns the key that ended an alignment, else 0.
uint16_t docommand(PrintContext& ctx, const PakCommand& command, std::string_view text);

// The output device override of the job's last D command (dev_block,
// dev_command), made again for a job that goes on from its stateline.
void restore_device_override(PrintContext& ctx);

// B: copies a file to the printer, raw or with /T, /R, /L.
void pbcopy(PrintContext& ctx, std::string_view text);
// A: the eight argument bytes.
uint16_t alignment(PrintContext& ctx, std::string_view bytes);
// The printed or command-driven marks; a bad column, count or step is fatal.
uint16_t position_form(PrintContext& ctx, int first_col, int count, int step, char mark1, int second_col, char mark2,
                       int line_feeds);
// True when printing is to stop (the stop flag, or P typed and confirmed).
bool stop_printing_key(PrintContext& ctx);

// The values of the replacement tokens for an S command line: every value in
// host form and single-quoted for the shell.
struct ReplaceValues;
ReplaceValues shell_quoted(const PrintContext& ctx, const ReplaceValues& values);
std::string single_quoted(std::string_view text);

}  // namespace tamsu
