#pragma once
// KEDGE's command line:
//   kedge init DIR [--drive-c HOSTDIR]   create an installation
//   kedge [--install DIR] [REPORT]       run one (default: the user's own)
#include <string>
#include <vector>

#include "runtime/program.h"

namespace launcher {

int kedge_main(const std::vector<std::string>& args, const frame::BackendFactory& make_backend);

}  // namespace launcher
