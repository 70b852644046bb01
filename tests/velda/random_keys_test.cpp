// A seeded monkey at VELDA's keyboard: long random key scripts through the
// whole main loop, then the invariants of a run that ended normally.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>

#include "form/field_types.h"
#include "form/form.h"
#include "platform/key_codes.h"
#include "report/report_file.h"
#include "report/report_header.h"
#include "velda_install.h"

// The death callback exists only when a sanitizer runtime is linked in; the
// header alone ships with the compiler either way.
#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_DEATH_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_DEATH_CALLBACK 1
#endif
#endif
#ifdef MONKEY_DEATH_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using velda_test::VeldaInstall;

constexpr uint16_t kEveryKey[] = {
    key::Backspace, key::Tab,      key::Enter,     key::Esc,      key::CtrlE,    key::CtrlX,   key::ShiftTab,
    key::AltQ,      key::AltW,     key::AltE,      key::AltR,     key::AltT,     key::AltY,    key::AltU,
    key::AltI,      key::AltO,     key::AltP,      key::AltA,     key::AltS,     key::AltD,    key::AltF,
    key::AltG,      key::AltH,     key::AltJ,      key::AltK,     key::AltL,     key::AltZ,    key::AltX,
    key::AltC,      key::AltV,     key::AltB,      key::AltN,     key::AltM,     key::F1,      key::F2,
    key::F3,        key::F4,       key::F5,        key::F6,       key::F7,       key::F8,      key::F9,
    key::F10,       key::Home,     key::Up,        key::PgUp,     key::Left,     key::Right,   key::End,
    key::Down,      key::PgDn,     key::Ins,       key::Del,      key::ShiftF1,  key::ShiftF2, key::ShiftF3,
    key::ShiftF4,   key::ShiftF5,  key::ShiftF6,   key::ShiftF7,  key::ShiftF8,  key::ShiftF9, key::ShiftF10,
    key::CtrlF1,    key::CtrlF2,   key::CtrlF3,    key::CtrlF4,   key::CtrlF5,   key::CtrlF6,  key::CtrlF7,
    key::CtrlF8,    key::CtrlF9,   key::CtrlF10,   key::AltF1,    key::AltF2,    key::AltF3,   key::AltF4,
    key::AltF5,     key::AltF6,    key::AltF7,     key::AltF8,    key::AltF9,    key::AltF10,  key::CtrlLeft,
    key::CtrlRight, key::CtrlEnd,  key::CtrlPgDn,  key::CtrlHome, key::CtrlPgUp, key::Alt1,    key::Alt2,
    key::Alt3,      key::Alt4,     key::Alt5,      key::Alt6,     key::Alt7,     key::Alt8,    key::Alt9,
    key::Alt0,      key::AltMinus, key::AltEquals,
};
constexpr uint16_t kNavigation[] = {key::Enter, key::Tab,  key::ShiftTab,  key::Up,    key::Down,  key::Left,
                                    key::Right, key::Home, key::End,       key::CtrlX, key::CtrlE, key::F9,
                                    key::F5,    key::F10,  key::Backspace, key::Del,   key::Ins,   key::F8};
constexpr const char* kMenuLetters = "ABCDEFGHIJKLMONPQRSTabcno";

// Deterministic for a seed on every platform: no distributions.
class Monkey {
 public:
  explicit Monkey(uint32_t seed) : rng_(seed) {}

  std::vector<uint16_t> script(int count) {
    std::vector<uint16_t> out;
    while (static_cast<int>(out.size()) < count) {
      const uint32_t roll = below(100);
      if (roll < 22) {
        out.push_back(static_cast<uint16_t>(32 + below(95)));
      } else if (roll < 30) {
        out.push_back(static_cast<uint16_t>('0' + below(10)));
      } else if (roll < 58) {
        out.push_back(pick(kNavigation));
      } else if (roll < 66) {
        out.push_back(below(2) ? key::PgDn : key::PgUp);
      } else if (roll < 71) {
        out.push_back(key::F1);
        out.push_back(static_cast<uint8_t>(kMenuLetters[below(static_cast<uint32_t>(std::strlen(kMenuLetters)))]));
      } else if (roll < 75) {
        out.push_back(key::F6);
      } else if (roll < 79) {
        out.push_back(key::F4);
      } else if (roll < 84) {
        out.push_back(static_cast<uint16_t>(1 + below(26)));
      } else if (roll < 86) {
        constexpr uint16_t answers[] = {'Y', 'N', 'y', 'n', key::Enter};
        out.push_back(pick(answers));
      } else if (roll < 87) {
        out.push_back(key::F2);
      } else if (roll < 89) {
        // A long run of typing: past field widths and wrap layouts, or a
        // number of many digits, signs and points.
        const bool number = below(2) == 0;
        const uint32_t length = 10 + below(number ? 30 : 400);
        for (uint32_t i = 0; i < length; ++i)
          out.push_back(number ? static_cast<uint16_t>("0123456789.-,+$%"[below(16)])
                               : static_cast<uint16_t>(32 + below(95)));
      } else if (roll < 90) {
        out.push_back(static_cast<uint16_t>(128 + below(128)));  // a CP437 character of the upper half
      } else {
        out.push_back(pick(kEveryKey));
      }
      // Most leaving keys are declined, so that a run lasts.
      const uint16_t last = out.back();
      if ((last == key::Esc || last == key::F3) && below(10) != 0) out.push_back('N');
    }
    return out;
  }

 private:
  uint32_t below(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
  template <size_t N>
  uint16_t pick(const uint16_t (&set)[N]) {
    return set[below(N)];
  }
  std::mt19937 rng_;
};

#ifdef MONKEY_DEATH_CALLBACK
// Read by the sanitizer's death callback, which takes no argument.
struct Progress {
  std::atomic<uint32_t> seed{0};
  std::atomic<long> key_index{-1};
};
Progress& progress() {
  static Progress p;
  return p;
}
void report_progress() {
  std::fprintf(stderr, "monkey: died at seed %u, key index %ld\n", progress().seed.load(), progress().key_index.load());
}
#endif

// Aborts with the seed and key index when the program stops reading keys.
class Watchdog {
 public:
  Watchdog(uint32_t seed, const std::atomic<long>& reads)
      : thread_([this, seed, &reads] {
          std::unique_lock<std::mutex> lock(mutex_);
          long seen = -1;
          while (!done_) {
            long now = reads.load();
            if (now == seen) {
              std::fprintf(stderr, "monkey: no key read for 20 s at seed %u, key index %ld\n", seed, now);
              std::abort();
            }
            seen = now;
            wake_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; });
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// The texts of a saved report as they stand in the file after the header and
// its Ctrl-Z; empty with a failure when the layout is wrong.
std::vector<std::string> stored_texts(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> texts;
  if (bytes.size() <= report::kHeaderSize || static_cast<uint8_t>(bytes[report::kHeaderSize]) != report::kCtrlZ) {
    ADD_FAILURE() << "no header and Ctrl-Z in " << path;
    return texts;
  }
  size_t at = report::kHeaderSize + 1;
  while (at < bytes.size()) {
    size_t nul = bytes.find('\0', at);
    if (nul == std::string::npos) {
      ADD_FAILURE() << "last text without its NUL in " << path;
      break;
    }
    texts.push_back(bytes.substr(at, nul - at));
    at = nul + 1;
  }
  return texts;
}

// The file holds one text per field, none longer than its width, and it loads
// back to exactly those texts.
void expect_sound_report(const std::filesystem::path& path, const std::string& dos_path) {
  const std::vector<std::string> texts = stored_texts(path);
  ASSERT_EQ(static_cast<int>(texts.size()), form::kFieldCount);
  form::Form form;
  for (int seq = 0; seq < form::kFieldCount; ++seq)
    EXPECT_LE(texts[seq].size(), form.field_by_sequence(seq)->width)
        << form::field_at(seq)->table << "/" << form::field_at(seq)->field;
  form::FieldValues values(form);
  form::EditorPosition position;
  report::Report r(values, position);
  platform::DosFs fs;
  fs.map_drive('C', path.parent_path().parent_path().string());
  ASSERT_EQ(report::load_report(r, fs, dos_path), report::LoadResult::loaded);
  for (int seq = 0; seq < form::kFieldCount; ++seq) EXPECT_EQ(values.get(seq), texts[seq]) << "field " << seq;
}

enum class Settings { plain, switched_on, unterminated };

struct MonkeyCase {
  uint32_t seed;
  int keys;
  bool end_with_save;  // Esc F3 (save and leave) rather than Esc Y
  int autosave_screens;
  Settings settings = Settings::plain;
  bool filled_report = false;  // start on a report full of random texts
};

// The user settings the editor reads: every switch on, with zero texts and
// market grid text keys; or those texts filling their places with no NUL.
void apply(Settings mode, platform::Settings s) {
  namespace at = platform::setting_at;
  if (mode == Settings::plain) return;
  for (size_t offset : {at::insert_mode, at::upper_case, at::signed_adjustments, at::overflow_to_addendum,
                        at::auto_import_addendum, at::carry_forward_mode})
    s.byte(offset) = mode == Settings::switched_on ? 1 : 0xFF;
  uint8_t* zero = s.data() + at::zero_texts;
  uint8_t* keys = s.data() + at::text_keys;
  if (mode == Settings::unterminated) {
    std::memset(zero, 'Z', 4 * 16);
    std::memset(keys, 'K', at::text_key_entry * at::text_key_count);
    return;
  }
  const char* zeros[4] = {"0", "N/A", "None", "  --"};
  for (int i = 0; i < 4; ++i) platform::write_text(zero + i * 16, 16, zeros[i]);
  const char* texts[3] = {"SSUPERIOR", "IINFERIOR", "EEQUAL"};
  for (int i = 0; i < 3; ++i) platform::write_text(keys + i * at::text_key_entry, at::text_key_entry, texts[i]);
}

void PrintTo(const MonkeyCase& c, std::ostream* os) {
  *os << "seed " << c.seed << ", " << c.keys << " keys, autosave " << c.autosave_screens
      << (c.end_with_save ? ", saved at the end" : "") << (c.filled_report ? ", on a filled report" : "");
}

// A report whose every field holds a random text up to its width: numbers of
// any size in the number fields, any byte but NUL elsewhere; and a resume
// position that may name no field.
void write_filled_report(VeldaInstall& install, uint32_t seed) {
  std::mt19937 rng(seed);
  form::Form form;
  form::FieldValues values(form);
  values.allocate_values();
  form::EditorPosition position;
  report::Report r(values, position);
  for (int seq = 0; seq < form::kFieldCount; ++seq) {
    const form::FieldRecord* f = form.field_by_sequence(seq);
    const int type = f->type();
    const bool number = type == form::kNumber || type == form::kComputedNumber || type == form::kAdjust;
    std::string text(rng() % (f->width + 1u), ' ');
    for (char& ch : text) ch = number ? "0123456789.-, "[rng() % 14] : static_cast<char>(1 + rng() % 255);
    values.set(seq, text);
  }
  position.section = "ABCDEFGHIJKLMO"[rng() % 14];
  position.page = static_cast<int>(rng() % 4);
  position.field = static_cast<int>(rng() % 140);
  platform::Video video;
  platform::Headless screen(video);
  console::Console con(screen, install.settings());
  platform::DosFs fs;
  fs.map_drive('C', install.root.string());
  ASSERT_EQ(report::save_report(r, con, fs, "C:\\DATA\\SMITH.RPT"), report::SaveResult::saved);
}

class RandomKeys : public ::testing::TestWithParam<MonkeyCase> {};

// The screen as text for a failure message.
std::string screen_text(const platform::Headless& keys) {
  std::string out = keys.dump();
  for (char& ch : out)
    if (ch != '\n' && (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126)) ch = '.';
  return out;
}

// How the launcher starts VELDA again, run after run.
const std::vector<std::string> kStarts[] = {
    {"SMITH"}, {"SMITH", "create"}, {"SMITH"}, {"SMITH", "DRAW"}, {"smith", "apex"}};

// Runs the script through VELDA; each time it hands over (to printing, the
// file selector, ...) it is started again on the same report with the keys
// that are left, as the launcher would, until the random part is used up.
TEST_P(RandomKeys, VeldaSurvivesAndEndsSound) {
  const MonkeyCase c = GetParam();
  VeldaInstall install("monkey_" + std::to_string(c.seed));
  install.settings().byte(platform::setting_at::autosave_screens) = static_cast<uint8_t>(c.autosave_screens);
  install.settings().byte(platform::setting_at::backup_on_save) = 1;
  apply(c.settings, install.settings());
  if (c.filled_report) write_filled_report(install, c.seed);

  std::vector<uint16_t> script = Monkey(c.seed).script(c.keys);
  const long random_part = static_cast<long>(script.size());
  // The way out from a field, a window or a question: a screen without stops
  // re-entered through its own letter keeps asking until F1 leaves it.
  const uint16_t leave = c.end_with_save ? key::F3 : 'Y';
  for (int i = 0; i < 30; ++i)
    for (uint16_t k : {key::Esc, leave, key::Enter, key::F1, key::Esc, leave}) script.push_back(k);

  std::atomic<long> reads{0};
#ifdef MONKEY_DEATH_CALLBACK
  progress().seed.store(c.seed);
  __sanitizer_set_death_callback(report_progress);
#endif
  Watchdog watchdog(c.seed, reads);
  const auto file = install.report_file("SMITH");
  long at = 0;
  int runs = 0;
  while (at < random_part) {
    install.fresh_program();
    for (size_t k = static_cast<size_t>(at); k < script.size(); ++k) install.keys->push_key(script[k]);
    install.keys->on_read = [&reads, at](long n) {
      reads.store(at + n);
#ifdef MONKEY_DEATH_CALLBACK
      progress().key_index.store(at + n);
#endif
    };
    int code = -3;
    try {
      code = install.run_velda(kStarts[static_cast<size_t>(runs) % std::size(kStarts)]);
    } catch (const std::exception& e) {
      FAIL() << "seed " << c.seed << ", key index " << at + install.keys->read_count() << ": " << e.what() << "\n"
             << screen_text(*install.keys);
    }
    const long used = install.keys->read_count();
    const std::string where = "seed " + std::to_string(c.seed) + ", run " + std::to_string(runs) +
                              " ended at key index " + std::to_string(at + used) + "\n" + screen_text(*install.keys);
    ASSERT_NE(code, -2) << where;
    ASSERT_NE(code, -1) << "the script ran out: " << where;
    ASSERT_GT(used, 0) << where;
    EXPECT_EQ(code, 0) << where;
    EXPECT_EQ(install.program->con->depth, 0) << where;
    if (std::filesystem::exists(file)) {
      SCOPED_TRACE(where);
      expect_sound_report(file, "C:\\DATA\\SMITH.RPT");
    }
    if (::testing::Test::HasFailure()) break;
    at += used;
    ++runs;
  }
#ifdef MONKEY_DEATH_CALLBACK
  __sanitizer_set_death_callback(nullptr);
#endif
  if (c.end_with_save) {
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  std::printf("seed %u: %ld keys in %d runs\n", c.seed, at, runs);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys,
                         ::testing::Values(MonkeyCase{1, 8000, false, 0}, MonkeyCase{2, 8000, true, 3, {}, true},
                                           MonkeyCase{3, 8000, false, 5, Settings::switched_on},
                                           MonkeyCase{4, 8000, true, 0, Settings::unterminated},
                                           MonkeyCase{5, 8000, true, 2}, MonkeyCase{6, 8000, false, 1, {}, true},
                                           MonkeyCase{7, 8000, false, 4, Settings::switched_on, true},
                                           MonkeyCase{8, 8000, true, 1, Settings::unterminated, true}),
                         [](const auto& test) { return "seed" + std::to_string(test.param.seed); });

}  // namespace
