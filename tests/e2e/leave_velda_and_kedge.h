#pragma once
// Leaving both programs the plain way, from a report open in VELDA.
#include <gtest/gtest.h>

#include "e2e_fixture.h"
#include "pty_session.h"

// Esc without saving, back to the file selector, then Esc out of KEDGE, which ends with 0.
inline void leave_velda_and_kedge(PtySession& s) {
  s.send(xterm::Esc);
  ASSERT_TRUE(s.wait_for("Exit Without Saving?")) << s.screen();
  s.send("y");
  ASSERT_TRUE(s.wait_for("KEDGE - Select a Report")) << s.screen();
  s.send(xterm::Esc);
  ASSERT_TRUE(s.wait_for("Leave KEDGE <Y/N>? Y")) << s.screen();
  s.send("y");
  EXPECT_EQ(s.wait_exit(), 0);
}
