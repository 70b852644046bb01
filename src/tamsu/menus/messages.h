#pragma once
// TAMSU's three message boxes and its two one-line questions. Without a
// keyboard (headless runs) a box is one line on stderr and a question takes RETURN.
#include <string>
#include <string_view>
#include <vector>

#include "tamsu/pak/pak_reader.h"
#include "tamsu/print_context.h"

namespace tamsu {

inline constexpr size_t kMessageMax = 300;
inline constexpr int kBoxWidth = 68;

// The box text: prefix, message and its ".", cut to fit the message buffer.
std::string message_text(MessageKind kind, std::string_view message);
// The lines of a box: at most 68 characters, broken at the last blank.
std::vector<std::string> wrap_message(std::string_view text);

// The box of `text` (message_text's) on the screen, until RETURN; the screen
// dialogue's message.
void show_message_box(PrintContext& ctx, MessageKind kind, const std::string& text);

// Through the dialogue: a box on the screen, a line on stderr without one.
void warning(PrintContext& ctx, std::string_view message);
void info(PrintContext& ctx, std::string_view message);
// Shows the box, then ends TAMSU (exit code 0; 1 without a keyboard).
[[noreturn]] void error(PrintContext& ctx, std::string_view message);

// A parse error as "%s. {L%d [%s]}", with the version list first when asked.
[[noreturn]] void parse_error(PrintContext& ctx, const ParseError& e, std::string_view file);
// "%s. {B%d C%d [%s]}".
[[noreturn]] void pak_error(PrintContext& ctx, std::string_view message, int block, int command, std::string_view file);

// "Do you want to stop. Y/N <Y> _": true for yes.
bool ask_stop(PrintContext& ctx);
// "* Hit RETURN *", through the dialogue.
void hit_return(PrintContext& ctx);
// The screen dialogue's: the question on line 24 and the wait for RETURN.
void hit_return_on_screen(PrintContext& ctx);

// The next key of a menu: a pushed key first; without a keyboard, F3 when
// nothing is pushed, so that every menu ends.
uint16_t menu_key(PrintContext& ctx);

// Screen listings that the program prints as text (the version list, dumps),
// through the dialogue: on the screen from the cursor on, or on stderr.
void print_text(PrintContext& ctx, std::string_view text);
// The screen dialogue's listing.
void print_text_on_screen(PrintContext& ctx, std::string_view text);

}  // namespace tamsu
