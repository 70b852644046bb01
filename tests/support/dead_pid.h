#pragma once
// The number of a process that has ended, for temporaries "left by a writer
// that is gone".
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

inline pid_t ended_process_id() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

}  // namespace test_support
