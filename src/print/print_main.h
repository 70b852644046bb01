/*
 * Declares the print program's entry, which never returns to its caller.
 */
#pragma once
// TAMSU's entry.
#include <string>
#include <vector>

#include "frame/program.h"

namespace print {

[[noreturn]] void print_main(frame::Program& program, const std::vector<std::string>& args);

}  // namespace print
