#pragma once
// The critical-error box that a failed output write shows: R retries the
// write, F fails it, Q ends TAMSU with exit code 1.
#include <string_view>

#include "tamsu/print_context.h"

namespace tamsu {

// The DOS critical error code of an errno: 0 write-protected, 10 write fault,
// 12 general failure.
int critical_error_code(int err);
std::string_view critical_error_name(int code);

// 'R' or 'F'. Without a keyboard: 'F'. device: the DOS device or file name.
char critical_error_box(PrintContext& ctx, int err, std::string_view device, bool character_device);

}  // namespace tamsu
