/*
 * Opens the real terminal for a video screen, once for ordinary programs and once for the
 * launcher; both ways go through open_as and differ only in the role.
 */
#include "runtime/terminal_factory.h"

#include "platform/terminal.h"

namespace frame {

namespace {

std::unique_ptr<platform::Backend> open_as(platform::Video& video, std::string& error, platform::TerminalRole role) {
  platform::TerminalOpening opening = platform::open_terminal(video, role);
  // Set only on failure; the null pointer returned is the sign of it.
  if (!opening.terminal) error = opening.error;
  return std::move(opening.terminal);
}

}  // namespace

std::unique_ptr<platform::Backend> open_terminal_backend(platform::Video& video, std::string& error) {
  return open_as(video, error, platform::TerminalRole::program);
}

std::unique_ptr<platform::Backend> open_launcher_terminal_backend(platform::Video& video, std::string& error) {
  return open_as(video, error, platform::TerminalRole::launcher);
}

}  // namespace frame
