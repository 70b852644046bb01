#pragma once
// DOS error numbers of host errors, for the messages that show them.
namespace platform {

namespace dos_error {
inline constexpr int file_not_found = 2, path_not_found = 3, too_many_open = 4, access_denied = 5, write_protect = 19,
                     general_failure = 31, sharing_violation = 32, lock_violation = 33, disk_full = 39;
}

// The DOS error number closest to an errno value.
int dos_error_of(int errno_value);

}  // namespace platform
