/*
 * Opens the terminal and passes its ownership to the caller; on failure returns null and fills in
 * error.
 */
#include "frame/terminal_factory.h"

#include "platform/terminal.h"

namespace frame {

std::unique_ptr<platform::Backend> open_terminal_backend(platform::Video& video, std::string& error) {
  platform::TerminalOpening opening = platform::open_terminal(video);
  if (!opening.terminal) error = opening.error;
  return std::move(opening.terminal);
}

}  // namespace frame
