#pragma once
// Crash trials: a child process runs a save and is killed just before its
// k-th system call of the safe writer, or at a random moment of a run of
// saves; the parent then looks at what is left on the disk.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "platform/io_faults.h"

namespace crash_trial {

// True when the child was killed before it finished; false when the save ran
// to its end (k is past its last call).
inline bool killed_at(int k, const std::function<void()>& save) {
  const pid_t pid = fork();
  if (pid == 0) {
    int calls = 0;
    platform::set_io_fault_hook([&](platform::IoOp, const char*) {
      if (calls++ == k) raise(SIGKILL);
      return 0;
    });
    save();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// How many random-moment trials to run: VELDA_CRASH_TRIALS, 0 when unset
// (the long run is made by hand, outside the suite).
inline int random_trials() {
  const char* n = std::getenv("VELDA_CRASH_TRIALS");
  return n ? std::atoi(n) : 0;
}

// A flag the child sets while it is inside a save, seen by the parent after
// the kill.
struct SharedFlag {
  SharedFlag() {
    void* p = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    flag = static_cast<volatile int*>(p);
    *flag = 0;
  }
  ~SharedFlag() { munmap(const_cast<int*>(flag), sizeof(int)); }
  volatile int* flag;
};

// Starts `saves(round)` in a loop in a child (each round sets the flag while it
// saves), kills it after a random time, and says whether the kill fell inside
// a save.
inline bool killed_at_random(std::mt19937& rng, const std::function<void(int round)>& save) {
  SharedFlag inside;
  const pid_t pid = fork();
  if (pid == 0) {
    for (int round = 0;; ++round) {
      *inside.flag = 1;
      save(round);
      *inside.flag = 0;
    }
  }
  // The moment of the kill is the trial's random input, not a wait for anything.
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(50, 4000)(rng)));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return *inside.flag != 0;
}

}  // namespace crash_trial
