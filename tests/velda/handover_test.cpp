/*
 * Checks how a key pressed in the form program becomes the command that starts the next program.
 * The tests build an in-memory settings block, pass its settings and the input to
 * compose_handover, and compare parts of what comes back. The result is optional: it is empty when
 * the key has no program for that report's header.
 */
#include "velda/handover.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace {

// The two programs sit on different drives, so a command built from the wrong path slot shows. The
// sixteen colours differ too, from 0 to 45.
std::unique_ptr<platform::Block> installation_block() {
  auto b = platform::Block::in_memory();
  auto s = b->settings();
  s.set_path(platform::PathSlot::form_program, "C:", "\\BIN\\");
  s.set_program_file(platform::PathSlot::form_program, "VELDA.EXE");
  s.set_path(platform::PathSlot::print_program, "D:", "\\PRINT\\");
  s.set_program_file(platform::PathSlot::print_program, "TAMSU.EXE");
  s.byte(platform::setting_at::use_tandel) = 1;
  for (int i = 0; i < 16; ++i) s.colours()[i] = static_cast<uint8_t>(i * 3);
  return b;
}

}  // namespace

TEST(Handover, CommandsAndMessagesByKey) {
  auto block = installation_block();
  struct Case {
    uint16_t key;
    const char* next;
    const char* back;
    const char* message;
  } cases[] = {
      {key::AltP, "D:\\PRINT\\TAMSU.EXE SMITH", "C:\\BIN\\VELDA.EXE SMITH", "Loading Print Program..."},
      {key::AltM, "C:\\BIN\\ZUN.EXE SMITH H", "C:\\BIN\\VELDA.EXE SMITH", "Loading Data Service Program..."},
      {key::AltC, "C:\\BIN\\KORDA.EXE SMITH", "C:\\BIN\\VELDA.EXE SMITH", "Loading Comps Import Program..."},
      {key::AltE, "C:\\BIN\\KORDA.EXE SMITH -A", "C:\\BIN\\VELDA.EXE SMITH", "Loading Comps Export Program..."},
      {key::F3, "tandel.exe", nullptr, "Loading File Selector..."},
      {key::Esc, "tandel.exe", nullptr, "Loading File Selector..."},
  };
  for (auto& c : cases) {
    // The final 'H' may appear only in the AltM command; the other cases must leave it out.
    frame::HandoverInput in{c.key, "SMITH", "C:\\DATA\\SMITH.RPT", "", "1025:", 'H'};
    auto h = frame::compose_handover(block->settings(), in);
    ASSERT_TRUE(h) << c.key;
    EXPECT_EQ(h->next_command, c.next);
    EXPECT_EQ(h->return_command.has_value(), c.back != nullptr);
    if (c.back) {
      EXPECT_EQ(*h->return_command, c.back);
    }
    EXPECT_EQ(h->message, c.message);
  }
  // Cleared only after the loop, whose F3 and Esc cases need the switch on to get tandel.exe.
  block->settings().byte(platform::setting_at::use_tandel) = 0;
  EXPECT_EQ(frame::compose_handover(block->settings(), {key::F3, "X", "", "", "1025:", 'A'})->next_command, "kx.exe");
}

TEST(Handover, ScanAndReviewOnlyForTheirHeaders) {
  auto block = installation_block();
  // Key and paths match the next call; only the header differs, and 1025: gives no command.
  EXPECT_FALSE(frame::compose_handover(block->settings(), {key::AltI, "X", "C:\\DATA\\X.RPT", "", "1025:", 'A'}));
  auto scan = frame::compose_handover(block->settings(), {key::AltI, "X", "C:\\DATA\\X.RPT", "", "URA:", 'A'});
  ASSERT_TRUE(scan);
  EXPECT_EQ(scan->next_command, "C:\\BIN\\SKENDA.EXE /i:URAR.SCF /o:C:\\DATA\\X.RPT");
  auto review =
      frame::compose_handover(block->settings(), {key::AltR, "X", "C:\\DATA\\X.RPT", "C:\\DATA\\X.$R$", "URA:", 'A'});
  ASSERT_TRUE(review);
  // The file to open is the .$R$ one, not the .RPT that the scan writes to.
  EXPECT_EQ(review->next_command, "PELO.EXE C:\\DATA\\X.$R$ /S:3 /B /A1:21 /A2:6 /A3:15");
  EXPECT_TRUE(review->keep_review_file);
}
