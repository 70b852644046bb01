// KEDGE: the launcher that owns the parameter block and chains the programs.
#include "kedge/kedge_main.h"
#include "runtime/terminal_factory.h"

#include "platform/end_signal.h"

int main(int argc, char** argv) {
  const int code =
      launcher::kedge_main(std::vector<std::string>(argv + 1, argv + argc), frame::open_launcher_terminal_backend);
  platform::end_by_pending_signal();
  return code;
}
