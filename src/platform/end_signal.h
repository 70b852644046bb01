#pragma once
// A hang-up (SIGHUP) or termination (SIGTERM) asks the program to end: the
// handlers only note it, the program keeps its work and gives the terminal
// back, and then it ends by the signal, so that its parent sees how it ended.
namespace platform {

// Notes the signal; safe inside a signal handler. The first one counts.
void note_end_signal(int sig);
// The noted signal, 0 if none.
int pending_end_signal();
// Ends the process by the noted signal with its default action. Returns when
// no signal was noted.
void end_by_pending_signal();
// Forgets a noted signal (tests).
void clear_pending_end_signal();

}  // namespace platform
