// Drawing the largest wrapped field, and typing it full through the editor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "console/console.h"
#include "console/keyboard.h"
#include "platform/block.h"
#include "platform/headless.h"
#include "text/text_area.h"
#include "text/text_editor.h"

namespace {

// The widest comment field of the form: 34 on its first row, then rows of 48.
const form::WrapLayout kComments = {322, 16, 21, 34, 34, 17, 13, 96, 48};

// Members are built in declaration order, which the console relies on: it takes the headless
// backend and the block's settings, and the backend takes the video.
struct Setup {
  Setup() : block(platform::Block::in_memory()), headless(video), con(headless, block->settings()) {
    con.settings.insert_mode() = 1;
    // Every seventh character is a blank, which gives the wrapping words of six letters to break
    // between: "abcdef hijklm opqrst" and so on, 322 characters in all.
    for (int i = 0; i < 322; ++i) words += (i % 7 == 6) ? ' ' : static_cast<char>('a' + i % 26);
  }
  std::unique_ptr<platform::Block> block;
  platform::Video video;
  platform::Headless headless;
  console::Console con;
  std::string words;
};

void BM_RedrawFullField(benchmark::State& state) {
  Setup s;
  text::TextArea area;
  text::SCREEN_CONVERT(s.con, area, kComments);
  area.text = s.words;
  for (auto _ : state) {
    text::redraw_text(s.con, area, 0, true);
    benchmark::DoNotOptimize(s.video.cells.data());
  }
}
BENCHMARK(BM_RedrawFullField);

void BM_TypeFieldFull(benchmark::State& state) {
  Setup s;
  text::Editor ed;
  text::SCREEN_CONVERT(s.con, ed.area, kComments);
  for (auto _ : state) {
    // Each pass starts from an empty field.
    text::INIT_TEXT(s.con, ed.area, "");
    // The whole text and the closing carriage return (13) are queued before the editor starts, as
    // nothing else supplies keys while it runs.
    s.headless.push_text(s.words);
    s.headless.push_key(13);
    benchmark::DoNotOptimize(text::edit_text(s.con, ed, 0, false));
    // Keys left over must not reach the next pass.
    console::clear_pushed_keys(s.con);
  }
}
BENCHMARK(BM_TypeFieldFull);

}  // namespace

BENCHMARK_MAIN();
