/*
 * Ends the program by handler; the throw covers one that returns.
 */
#include "console/console.h"

#include "platform/program_exit.h"

namespace console {

void Console::fail(int code, const std::string& message) {
  if (fatal) fatal(code, message);
  throw platform::ProgramExit(code, message);
}

}  // namespace console
