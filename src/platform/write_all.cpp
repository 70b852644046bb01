/*
 * Repeats ::write until every byte is out or an error ends it; the count so far is reported on
 * success and failure alike.
 */
#include "platform/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_faults.h"

namespace platform {

bool write_all(int fd, std::string_view bytes, const WriteAllOptions& options, size_t* written) {
  size_t done = 0;
  auto finish = [&](bool good) {
    if (written) *written = done;
    return good;
  };
  while (done < bytes.size()) {
    if (options.fault_path && io_fault(IoOp::write, options.fault_path) != 0) return finish(false);
    size_t piece = bytes.size() - done;
    if (piece > options.piece) piece = options.piece;
    const ssize_t n = ::write(fd, bytes.data() + done, piece);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && options.wait_ms != 0) {
      pollfd p{fd, POLLOUT, 0};
      int rc;
      do rc = ::poll(&p, 1, options.wait_ms);
      while (rc < 0 && errno == EINTR);
      // An error or hang-up also ends the poll; the next write then reports it through errno.
      if (rc > 0) continue;
      // An interrupted poll may have left EINTR behind, so a timeout sets EAGAIN again.
      if (rc == 0) errno = EAGAIN;
      return finish(false);
    }
    if (n == 0) errno = ENOSPC;
    return finish(false);
  }
  return finish(true);
}

}  // namespace platform
