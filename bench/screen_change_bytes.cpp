// Bytes the terminal is sent per screen change, against a floor: the characters
// of the cells that look different, the shortest cursor moves between them (no rewriting of
// unchanged cells), the cursor's own sequences, and the shortest colour change
// wherever the next changed cell needs another colour (a blank only its
// background). The ratio to the floor without colours is shown too.
//
// The screens are VELDA's own: each section of the form is drawn and gets two
// Enters (A first some typing and rubbing out in "Borrower:"), then F1 shows
// the section menu and the next section follows. Every picture that a key wait would show is kept and
// then sent through the terminal's screen writer in order.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_report_session.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/terminal_output.h"
#include "screens/field_editor.h"
#include "velda/section_menu.h"
#include "velda/velda_session.h"

namespace {

using platform::Video;

// Keeps the picture at every key wait, with the key that ends it.
class RecordingScreen : public platform::Headless {
 public:
  using Headless::Headless;
  // As for someone typing: no key is ever waiting, so every key's picture is drawn.
  bool key_ready() override { return false; }
  bool wait_key_ready(int) override { return false; }
  uint16_t read_key() override {
    pictures.push_back(video_);
    const uint16_t k = Headless::read_key();
    keys.push_back(k);
    return k;
  }
  std::vector<Video> pictures;
  std::vector<uint16_t> keys;
};

struct Tally {
  long changes = 0;
  long bytes = 0;
  long floor = 0;        // with the colour changes
  long plain_floor = 0;  // without them
};

// What a cell shows: its glyph and the colours that show on it.
bool looks_alike(const Video& a, const Video& b, int r, int c) {
  const auto la = platform::cell_look(a.attr(r, c), platform::ColourStyle::Colour16);
  const auto lb = platform::cell_look(b.attr(r, c), platform::ColourStyle::Colour16);
  const std::string_view ga = platform::cp437_utf8(a.ch(r, c)), gb = platform::cp437_utf8(b.ch(r, c));
  if (ga != gb) return false;
  return ga == " " ? platform::blank_look(la.state) == platform::blank_look(lb.state) : la.state == lb.state;
}

struct Floor {
  long plain = 0;    // characters, cursor moves and cursor sequences
  long colours = 0;  // the shortest colour change wherever the next cell needs one
};

Floor floor_bytes(const Video& before, const Video& after, platform::SgrState& look) {
  Floor f;
  long& n = f.plain;
  int row = before.cursor_hidden() ? -1 : before.cursor_row, col = before.cursor_hidden() ? -1 : before.cursor_col;
  for (int r = 0; r < platform::kRows; ++r)
    for (int c = 0; c < platform::kColumns; ++c) {
      if (looks_alike(before, after, r, c)) continue;
      n += static_cast<long>(platform::cursor_move(row, col, r, c).size());
      n += static_cast<long>(platform::cp437_utf8(after.ch(r, c)).size());
      const platform::SgrState wanted = platform::cell_look(after.attr(r, c), platform::ColourStyle::Colour16).state;
      if (platform::cp437_utf8(after.ch(r, c)) != " ") {
        f.colours += static_cast<long>(platform::sgr_change(look, wanted).size());
        look = wanted;
      } else if (platform::blank_look(look) != platform::blank_look(wanted)) {
        platform::SgrState just_background = look;
        just_background.bg = wanted.bg;
        f.colours += static_cast<long>(platform::sgr_change(look, just_background).size());
        look = just_background;
      }
      row = r;
      col = c + 1 < platform::kColumns ? c + 1 : -1;
    }
  if (!after.cursor_hidden()) {
    n += static_cast<long>(platform::cursor_move(row, col, after.cursor_row, after.cursor_col).size());
    const bool block = after.cursor_end - after.cursor_start >= 3,
               was_block = before.cursor_end - before.cursor_start >= 3;
    if (before.cursor_hidden() || block != was_block) n += 5;  // ESC[1 q or ESC[3 q
  }
  if (after.cursor_hidden() != before.cursor_hidden()) n += 6;  // ESC[?25h or l
  return f;
}

const char* kind_of(uint16_t k) {
  switch (k) {
    case key::Enter: return "Enter";
    case key::Backspace: return "Backspace";
    case key::F1: return "section to menu";
    default: return k >= 'A' && k <= 'Z' ? "menu to section" : "typing";
  }
}

}  // namespace

int main() {
  const auto dir = make_bench_folder("bench_bytes_");
  auto video = std::make_unique<Video>();
  auto recording = std::make_unique<RecordingScreen>(*video);
  RecordingScreen* screen = recording.get();
  frame::Program program(std::move(recording));  // the video outlives it
  frame::VeldaSession v(program);
  open_bench_report(v, dir);

  const std::string sections = "ABCDEFGHIJKLMO";
  for (char section : sections) {
    if (section == 'A') {
      // Into "Borrower:", then typing and rubbing out.
      screen->push_key(key::Enter);
      for (int round = 0; round < 4; ++round) {
        screen->push_text("smith");
        for (int k = 0; k < 5; ++k) screen->push_key(key::Backspace);
      }
    }
    screen->push_keys({key::Enter, key::Enter, key::F1});
    v.calc.pos.section = section;
    screens::edit_form_section(v.session, section, false, false);
    // The section menu between two sections, left by the next section's letter.
    frame::draw_section_menu(*program.con, "BENCH");
    screen->push_key(static_cast<uint16_t>(section + 1));
    program.con->backend.read_key();
  }

  platform::ScreenWriter writer(platform::KeyFamily::Xterm);
  std::string out;
  writer.draw(screen->pictures.front(), platform::ColourStyle::Colour16, out);
  std::map<std::string, Tally> tallies;
  platform::SgrState look;
  for (size_t i = 1; i < screen->pictures.size(); ++i) {
    out.clear();
    writer.draw(screen->pictures[i], platform::ColourStyle::Colour16, out);
    Tally& t = tallies[kind_of(screen->keys[i - 1])];
    ++t.changes;
    t.bytes += static_cast<long>(out.size());
    const Floor f = floor_bytes(screen->pictures[i - 1], screen->pictures[i], look);
    t.floor += f.plain + f.colours;
    t.plain_floor += f.plain;
  }
  std::filesystem::remove_all(dir);

  std::printf("%-16s %6s %11s %11s %7s %13s %7s\n", "change", "count", "bytes/each", "floor/each", "ratio",
              "no-colour/each", "ratio");
  for (auto& [kind, t] : tallies)
    std::printf("%-16s %6ld %11.1f %11.1f %7.3f %13.1f %7.3f\n", kind.c_str(), t.changes, double(t.bytes) / t.changes,
                double(t.floor) / t.changes, t.floor ? double(t.bytes) / t.floor : 0.0,
                double(t.plain_floor) / t.changes, t.plain_floor ? double(t.bytes) / t.plain_floor : 0.0);
  return 0;
}
