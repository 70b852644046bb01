/*
 * Maps errno values to DOS numbers through one switch, in which several host causes may share a
 * number and unlisted ones become a general failure.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace platform {

int dos_error_of(int e) {
  switch (e) {
    case ENOENT: return dos_error::file_not_found;
    case ENOTDIR:
    case ENAMETOOLONG: return dos_error::path_not_found;
    case EMFILE:
    case ENFILE: return dos_error::too_many_open;
    case EACCES:
    case EPERM:
    case EISDIR: return dos_error::access_denied;
    case EROFS: return dos_error::write_protect;
    // This is what a non-blocking flock reports when the lock is held elsewhere.
    case EWOULDBLOCK: return dos_error::lock_violation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return dos_error::disk_full;
    default: return dos_error::general_failure;
  }
}

}  // namespace platform
