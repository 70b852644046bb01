// kedge export and import: a report as JSON and back, without loss, and the
// refusals of a file that is not one.
#include "transfer/report_transfer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "crash_trial.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "kedge/kedge_init.h"
#include "platform/io_faults.h"
#include "platform/safe_writer.h"
#include "report/abandoned_saves.h"
#include "report/addendum_file.h"
#include "report/addendum_pool.h"
#include "report/report_claim.h"
#include "report/report_fixture.h"
#include "support/temp_dir.h"
#include "transfer/report_json.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the export and import command inside the test process on a temporary installation, and
// calls the JSON converters beneath it directly. The fixture fills one shared Report, saves it
// under a name, and the tests then compare files byte for byte after the command has run. Because
// that Report is reused, a second save_full overwrites the field values of the first, so a test
// with two reports takes the earlier one from disk. The command answers with an exit code: 0 for
// done, 1 for a refusal, 2 for a wrong command line. The converter tests also pin the message
// text.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// next command reads them. A missing folder is not reported here; the test would fail later, on
// its own comparison.
void write(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

class ReportTransfer : public ::testing::Test {
 protected:
  // The installation must exist before drive C is mapped onto it, as save_full writes through
  // C:\DATA. EXPECT is used because the ASSERT macros return from the function, which a
  // constructor does not allow.
  ReportTransfer() {
    std::string message;
    EXPECT_TRUE(launcher::init_installation(inst.str(), "", message)) << message;
    fs.map_drive('C', inst.str());
  }
  std::filesystem::path data(const std::string& file) const { return inst.path() / "DATA" / file; }
  std::string out(const std::string& file) const { return (work.path() / file).string(); }

  int kedge(std::vector<std::string> args) {
    // The option goes in behind the command word, so args must not be empty: {"export", "FULL"}
    // becomes {"export", "--install", folder, "FULL"}. The list is taken by value, which leaves
    // the caller's untouched.
    args.insert(args.begin() + 1, {"--install", inst.str()});
    return launcher::report_transfer_main(args);
  }
  // export, import over the report, export again: the two JSON texts.
  std::pair<std::string, std::string> round_trip(const std::string& name) {
    EXPECT_EQ(kedge({"export", name, out("1.json")}), 0);
    // The report still exists at this point, so the import needs --force. The second export then
    // reads what the import wrote, not the file that save_full made.
    EXPECT_EQ(kedge({"import", out("1.json"), name, "--force"}), 0);
    EXPECT_EQ(kedge({"export", name, out("2.json")}), 0);
    return {read(out("1.json")), read(out("2.json"))};
  }

  // A report with every field filled to its width, from `byte(seq, i)`.
  template <class Byte>
  void save_full(const std::string& name, Byte byte) {
    values.allocate_values();
    for (int seq = 0; seq < values.count(); ++seq) {
      std::string text;
      // The text gets exactly as many bytes as the field is wide, so a field cut short or padded
      // by the trip would show in the comparison.
      for (int i = 0; i < form.field_by_sequence(seq)->width; ++i) text += static_cast<char>(byte(seq, i));
      values.set(seq, text);
    }
    // 65535 is the largest document number the import accepts. The three different values also
    // show a swap: they come out under A-1-21, O-2-1 and O-2-3 in this order.
    rep.doc_numbers = {7, 65535, 300};
    at.section = 'E';
    at.page = 0;
    at.field = 12;
    rep.print_state = "A~1~~~~~~~Q";
    // Every carried byte differs, so a shifted or lost one is noticed. The cast wraps after 0xFF:
    // of the 19 bytes, i = 15 gives 0xFF, i = 16 gives 0x00 and i = 18 gives 0x02.
    for (size_t i = 0; i < report::header_at::carried_size; ++i)
      rep.loaded_header[report::header_at::carried + i] = static_cast<uint8_t>(0xF0 + i);
    // A failed ASSERT leaves only save_full, not the test that called it; the test goes on and
    // reports further failures of its own.
    ASSERT_EQ(report::write_report(rep, fs, "C:\\DATA\\" + name + ".RPT", "RPT"), report::SaveResult::saved);
  }

  test_support::TempDir inst{"transfer_inst"};
  test_support::TempDir work{"transfer_work"};
  platform::DosFs fs;
  // Members are built in the order they are declared: values needs form, and rep needs values and
  // at. Changes made to values and at afterwards are what write_report saves through rep, so these
  // three must stay above it.
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition at;
  report::Report rep{values, at};
};

TEST_F(ReportTransfer, RoundTripsAreByteIdentical) {
  struct Case {
    const char* what;
    // Each function maps a field's sequence number and a position to a byte. The ranges are 0x20
    // to 0x7E, 0x80 to 0xFE and 1 to 255; in the last, seq 2 and i 3 give 1 + 9 = 10. NUL is left
    // out because the import refuses U+0000.
    std::function<int(int, int)> byte;
  } cases[] = {
      {"printable ASCII", [](int seq, int i) { return ' ' + (seq + i) % 95; }},
      {"bytes 0x80-0xFE", [](int seq, int i) { return 0x80 + (seq * 7 + i) % 0x7F; }},
      {"every byte but NUL", [](int seq, int i) { return 1 + (seq * 3 + i) % 255; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save_full("FULL", c.byte);
    // Taken before the round trip, since the import replaces this file.
    const std::string original = read(data("FULL.RPT"));
    auto [first, second] = round_trip("FULL");
    EXPECT_EQ(first, second);
    EXPECT_EQ(read(data("FULL.RPT")), original) << "the imported report is the one exported";
    // The installation is shared by the three cases, so from the second on, a backup left over
    // from the case before would have other bytes and fail here.
    EXPECT_EQ(read(data("FULL.RPK")), original) << "the replaced report is the backup";
  }
}

TEST_F(ReportTransfer, AConvertedVersionFourReportRoundTrips) {
  // Version 4 has 1051 fields, 20 fewer than the 1071 of version 5. The export must supply the
  // missing ones as empty texts.
  std::vector<std::string> texts = numbered(1051);
  texts[1] = "Ann \x82l\xE9na";  // A-1-2 with CP437 letters
  write(data("OLD.RPT"), report_bytes(4, texts));
  auto [first, second] = round_trip("OLD");
  EXPECT_EQ(first, second);
  Json j = Json::parse(first);
  EXPECT_EQ(j["version"], 5);
  EXPECT_EQ(j["fields"].size(), 1071u);
  EXPECT_EQ(j["fields"]["A-1-2"], "Ann \u00e9l\u0398na");
  EXPECT_EQ(j["fields"]["T-1-20"], "");  // section T came with version 5
  // Byte 6 of a report file holds its version. The import writes the current format, so the old
  // file itself has become version 5.
  EXPECT_EQ(read(data("OLD.RPT"))[6], 5);
}

TEST_F(ReportTransfer, TheJsonNamesTheHeaderAndEveryFieldInTableOrder) {
  save_full("FULL", [](int, int) { return 'x'; });
  ASSERT_EQ(kedge({"export", "FULL", out("f.json")}), 0);
  Json j = Json::parse(read(out("f.json")));
  // ordered_json keeps keys as they stand in the text, so this walk sees the file's own order; the
  // plain json type would sort them.
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "resume", "documents", "print_state", "carried", "fields",
                                            "addendum"}));
  EXPECT_TRUE(j["addendum"].is_null());  // no addendum file
  EXPECT_EQ(j["resume"], Json::parse(R"({"section": "E", "screen": 0, "field": 12})"));
  EXPECT_EQ(j["documents"], Json::parse(R"({"A-1-21": 7, "O-2-1": 65535, "O-2-3": 300})"));
  EXPECT_EQ(j["print_state"], "A~1~~~~~~~Q");
  EXPECT_EQ(j["carried"], "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff000102");
  auto it = j["fields"].begin();
  EXPECT_EQ(it.key(), "A-1-1");
  EXPECT_EQ((++it).key(), "A-1-2");
  EXPECT_EQ(std::prev(j["fields"].end()).key(), "T-1-20");
  EXPECT_TRUE(j["fields"].contains("H-1-132"));  // the market grid's one table
  // The import refuses I-1-1 as no such field, so an export that listed it could not be read back.
  EXPECT_FALSE(j["fields"].contains("I-1-1"));
}

TEST_F(ReportTransfer, TheAddendumTravelsWithTheReport) {
  save_full("FULL", [](int, int) { return 'a'; });
  text::AddendumPool pool;
  // -1 puts a line at the start of its section. Each call returns the new line's index, which the
  // next call takes as its predecessor, so the three texts keep their order.
  int last = -1;
  for (const char* t : {"First line of the legal description", "", "Lot 7 \x9C\xE1 block \x01"}) {
    last = pool.insert_after(1, last);
    pool.line(last).text = t;
  }
  pool.line(last).flags = text::line_flag::hard_end;
  pool.line(last).further = 9;
  const int other = pool.insert_after(12, -1);
  // 79 characters is the longest addendum line the import takes; 80 are refused.
  pool.line(other).text = std::string(79, 'z');
  const std::filesystem::path file = inst.path() / "ADDENDA" / "FULL.RPA";
  write(file, text::encode_addendum(pool));
  const std::string original = read(file);

  auto [first, second] = round_trip("FULL");
  EXPECT_EQ(first, second);
  EXPECT_EQ(read(file), original);
  Json j = Json::parse(first);
  // The pool's section numbers are not the JSON names: section 1 appears as "A-1-10" and section
  // 12 as "2".
  EXPECT_EQ(j["addendum"]["A-1-10"].size(), 3u);
  EXPECT_EQ(j["addendum"]["A-1-10"][2],
            Json::parse(R"({"text": "Lot 7 \u00a3\u00df block \u0001", "flags": 1, "further": 9})"));
  // An empty section is written as an empty list and not left out, because the import reports an
  // absent section as missing.
  EXPECT_EQ(j["addendum"]["1"], Json::array());
  EXPECT_EQ(j["addendum"]["2"][0]["text"], std::string(79, 'z'));

  // COPY does not exist yet, so no --force is needed, and the addendum has to follow the report to
  // its new name.
  ASSERT_EQ(kedge({"import", out("1.json"), "COPY"}), 0);
  EXPECT_EQ(read(inst.path() / "ADDENDA" / "COPY.RPA"), original);

  write(file, original.substr(0, original.size() - 3));  // cut inside a record
  // A damaged addendum fails the whole export. Writing the report without it would look like a
  // complete copy, so not even a partial output file may appear.
  EXPECT_EQ(kedge({"export", "FULL", out("3.json")}), 1);
  EXPECT_FALSE(std::filesystem::exists(out("3.json")));
}

std::string addendum_with(const std::string& line) {
  text::AddendumPool pool;
  pool.line(pool.insert_after(1, -1)).text = line;
  return text::encode_addendum(pool);
}

// Counts the unfinished saves directly in the folder, known by their ".saving" ending; subfolders
// are not searched, and a missing folder throws.
size_t temporaries_in(const std::filesystem::path& folder) {
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    n += e.path().filename().string().ends_with(".saving") ? 1 : 0;
  return n;
}

// Killed before each system call of an import over SMITH and its addendum:
// each file is whole, old or new, the new report never stands beside the old
// addendum, and the next start of SMITH leaves no temporary.
TEST_F(ReportTransfer, AKillAtAnyStepOfAnImportNeverPairsTheNewReportWithTheOldAddendum) {
  save_full("NEWR", [](int, int) { return 'n'; });
  write(inst.path() / "ADDENDA" / "NEWR.RPA", addendum_with("new addendum"));
  ASSERT_EQ(kedge({"export", "NEWR", out("new.json")}), 0);
  save_full("SMITH", [](int, int) { return 's'; });
  const std::string old_report = read(data("SMITH.RPT")), old_addendum = addendum_with("old addendum");
  const std::string new_addendum = read(inst.path() / "ADDENDA" / "NEWR.RPA");
  int points = 0, inside = 0, broken = 0, mismatched = 0, left = 0;
  // k is the step at which the import is killed. The loop has no upper bound: it ends when
  // killed_at returns false, because the import got through before reaching step k.
  for (int k = 0;; ++k) {
    // A killed import may leave either file replaced and a backup behind. Restoring all three
    // before each pass makes step k mean the same point of the same work.
    write(data("SMITH.RPT"), old_report);
    write(inst.path() / "ADDENDA" / "SMITH.RPA", old_addendum);
    std::filesystem::remove(data("SMITH.RPK"));
    if (!crash_trial::killed_at(k, [&] { kedge({"import", out("new.json"), "SMITH", "--force"}); })) break;
    ++points;
    // A missing file reads as an empty string, which equals neither the old nor the new bytes, so
    // it is counted as broken below.
    const std::string rep_now = read(data("SMITH.RPT")), add_now = read(inst.path() / "ADDENDA" / "SMITH.RPA");
    const bool new_report = rep_now != old_report;
    inside += new_report || add_now != old_addendum ? 1 : 0;
    if ((new_report && rep_now != read(data("NEWR.RPT"))) || (add_now != old_addendum && add_now != new_addendum))
      ++broken;
    // Only this pairing is wrong. The old report beside the new addendum is allowed at a kill,
    // which means the import has to replace the addendum first.
    if (new_report && add_now == old_addendum) ++mismatched;
    // The next start of SMITH: its report's and its addendum's folders.
    report::remove_abandoned_saves_beside(fs, "C:\\DATA\\SMITH.RPT", "RPT", "SMITH");
    report::remove_abandoned_saves_beside(fs, "C:\\ADDENDA\\SMITH.RPA", "RPT", "SMITH");
    left += static_cast<int>(temporaries_in(inst.path() / "DATA") + temporaries_in(inst.path() / "ADDENDA"));
  }
  std::printf(
      "imports: %d kill points, %d with a file replaced, %d files corrupt, %d new reports with the old "
      "addendum, %d temporaries left after the next start\n",
      points, inside, broken, mismatched, left);
  // Without a kill the three counts below would be zero and prove nothing, so a minimum number of
  // points is required.
  EXPECT_GT(points, 10);
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(mismatched, 0);
  EXPECT_EQ(left, 0);
  // The files still stand as the last pass left them, the one that was not killed, so this checks
  // a completed import.
  EXPECT_EQ(read(data("SMITH.RPT")), read(data("NEWR.RPT")));
  EXPECT_EQ(read(inst.path() / "ADDENDA" / "SMITH.RPA"), new_addendum);
}

// The folder sync after the renames fails: the report was replaced, and the
// import says so, with the warning, rather than "nothing was written".
TEST_F(ReportTransfer, AnImportTheDiskDidNotConfirmIsToldAsWritten) {
  save_full("NEWR", [](int, int) { return 'n'; });
  ASSERT_EQ(kedge({"export", "NEWR", out("new.json")}), 0);
  save_full("SMITH", [](int, int) { return 's'; });
  // Set up only now, so that the saves and the export above run undisturbed. Returning 0 lets an
  // operation through; only the folder sync gets EIO, after the data itself has been written.
  platform::ScopedIoFault fault(
      [](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir ? EIO : 0; });
  testing::internal::CaptureStderr();
  // Exit code 1 stands for nothing written, which would be untrue here as the new report is
  // already in place.
  EXPECT_EQ(kedge({"import", out("new.json"), "SMITH", "--force"}), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(platform::kUnconfirmedSaveText), std::string::npos) << err;
  EXPECT_EQ(err.find("nothing was written"), std::string::npos) << err;
  EXPECT_EQ(read(data("SMITH.RPT")), read(data("NEWR.RPT")));
}

TEST(ReportJsonText, CodePage437EdgeBytes) {
  struct Case {
    std::string cp437;
    std::string json;  // as the file holds it
  } cases[] = {
      {"plain", R"("plain")"}, {"\x01\x1F", R"("\u0001\u001f")"},  // control bytes: their code
      {"\x7F", R"("\u007f")"}, {"\x80\x9B\xB0\xE1\xFE", "\"\u00c7\u00a2\u2591\u00df\u25a0\""},
      {"\xFF", "\"\u00a0\""},  {"\"\\", R"("\"\\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string dumped = Json(launcher::json_text_from_cp437(c.cp437)).dump();
    // dump() escapes control characters below 0x20 but leaves 0x7F as it is. The whole text is
    // replaced, which works only while the one case with this byte holds nothing else.
    if (dumped.find('\x7F') != std::string::npos) dumped = R"("\u007f")";  // escaped by the exporter
    EXPECT_EQ(dumped, c.json);
    std::string back, error;
    // Reads the expected text and not the dumped one, so a mistake in one direction cannot be
    // cancelled out by the same mistake in the other.
    ASSERT_TRUE(launcher::cp437_from_json_text(Json::parse(c.json).get<std::string>(), back, error)) << error;
    EXPECT_EQ(back, c.cp437);
  }
  // The euro sign has no CP437 byte. U+263A is the picture often shown for byte 1, but that byte
  // travels as U+0001. U+0080 is no match for byte 0x80, which is U+00C7.
  for (const char* refused : {"\u20ac", "\u263a", "\u0080"}) {
    std::string back, error;
    EXPECT_FALSE(launcher::cp437_from_json_text(refused, back, error)) << refused;
    EXPECT_NE(error.find("U+"), std::string::npos) << error;
  }
  std::string back, error;
  // Built with a length, because a plain "\0" literal would arrive as an empty string.
  EXPECT_FALSE(launcher::cp437_from_json_text(std::string(1, '\0'), back, error));
  EXPECT_EQ(error, "has a character (U+0000) that a report cannot hold");
}

TEST_F(ReportTransfer, RefusalsNameTheKeyAndTheReason) {
  values.allocate_values();
  const Json good = Json::parse(launcher::report_to_json(rep));
  const int width = form.field_by_sequence(1)->width;
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    std::string message;
  } cases[] = {
      {"unknown key", [](Json& j) { j["colour"] = 1; }, "colour: unknown key"},
      {"missing version", [](Json& j) { j.erase("version"); }, "version: missing"},
      {"version as text", [](Json& j) { j["version"] = "5"; }, "version: must be a whole number"},
      {"old version", [](Json& j) { j["version"] = 4; }, "version: must be 5"},
      {"missing section", [](Json& j) { j.erase("fields"); }, "fields: missing"},
      {"unknown field", [](Json& j) { j["fields"]["Z-1-1"] = ""; }, "fields.Z-1-1: no such field"},
      {"grid alias", [](Json& j) { j["fields"]["I-1-1"] = ""; }, "fields.I-1-1: no such field"},
      {"field as number", [](Json& j) { j["fields"]["A-1-2"] = 12; }, "fields.A-1-2: must be a text"},
      {"field too long", [&](Json& j) { j["fields"]["A-1-2"] = std::string(width + 1, 'x'); },
       "fields.A-1-2: longer than " + std::to_string(width) + " characters"},
      {"missing field", [](Json& j) { j["fields"].erase("A-1-3"); }, "fields.A-1-3: missing"},
      {"no CP437 byte", [](Json& j) { j["fields"]["A-1-2"] = "5 \u20ac"; },
       "fields.A-1-2: has a character (U+20AC) that a report cannot hold"},
      {"screen out of range", [](Json& j) { j["resume"]["screen"] = 256; }, "resume.screen: must be 0 to 255"},
      {"field below -1", [](Json& j) { j["resume"]["field"] = -2; }, "resume.field: must be -1 to 254"},
      {"two letters", [](Json& j) { j["resume"]["section"] = "AB"; }, "resume.section: must be one letter or empty"},
      {"unknown resume key", [](Json& j) { j["resume"]["row"] = 1; }, "resume.row: unknown key"},
      {"document too big", [](Json& j) { j["documents"]["O-2-1"] = 65536; }, "documents.O-2-1: must be 0 to 65535"},
      {"print state too long", [](Json& j) { j["print_state"] = std::string(75, 'x'); },
       "print_state: longer than 74 characters"},
      {"carried bytes", [](Json& j) { j["carried"] = "00"; }, "carried: must be 38 hex digits"},
      {"not an object", [](Json& j) { j = Json::array(); }, "(file): must be a JSON object"},
      {"missing addendum", [](Json& j) { j.erase("addendum"); }, "addendum: missing"},
      {"addendum as a list", [](Json& j) { j["addendum"] = Json::array(); }, "addendum: must be an object or null"},
      {"addendum section", [](Json& j) { j["addendum"] = Json::parse(R"({"Z-1-1": []})"); },
       "addendum.Z-1-1: no such section"},
      {"addendum line too long",
       [](Json& j) {
         j["addendum"] = Json::object();
         // The other sections are absent here too, yet the expected message names the overlong
         // line: the lines given are checked before missing sections are looked for.
         j["addendum"]["1"] = Json::array({{{"text", std::string(80, 'x')}, {"flags", 0}, {"further", 0}}});
       },
       "addendum.1[0].text: longer than 79 characters"},
      {"addendum line without flags", [](Json& j) { j["addendum"] = Json::parse(R"({"2": [{"text": "x"}]})"); },
       "addendum.2[0]: must hold text, flags and further"},
      {"addendum flags",
       [](Json& j) { j["addendum"] = Json::parse(R"({"2": [{"text": "x", "flags": 256, "further": 0}]})"); },
       "addendum.2[0].flags: must be 0 to 255"},
      {"addendum section missing", [](Json& j) { j["addendum"] = Json::parse(R"({"2": []})"); }, "addendum.1: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that one change does not carry over into the next.
    Json j = good;
    c.change(j);
    // Set after good was exported, so good holds another value for this field. An import that
    // stored fields while still checking would overwrite "kept".
    values.set(1, "kept");
    std::string error;
    EXPECT_FALSE(launcher::report_from_json(j.dump(), rep, error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(values.get(1), "kept") << "a refusal changes nothing";
  }
  std::string error;
  EXPECT_FALSE(launcher::report_from_json("{\"version\": 5,", rep, error));
  // Only the start is compared, since the rest is the JSON parser's own wording.
  EXPECT_EQ(error.rfind("(file): not JSON: ", 0), 0u) << error;
  // The unchanged text is accepted, which shows that the refusals above came from the changes.
  EXPECT_TRUE(launcher::report_from_json(good.dump(), rep, error)) << error;
}

// Text that no export is: refused with the key and the reason, never a crash.
TEST_F(ReportTransfer, MalformedJsonShapesAreRefusalsNamingTheKey) {
  values.allocate_values();
  const std::string good = Json::parse(launcher::report_to_json(rep)).dump();
  // Deep enough to exhaust the stack of a reader that recurses without a limit, so the depth must
  // be checked while reading.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::string many_zeros;
  // Placed after a first 0, these make 65537 elements, and the last one, x[65536], is where the
  // refusal is expected.
  for (int i = 0; i < 65536; ++i) many_zeros += ",0";
  std::string sixteen_deep = "(file)";
  // The outermost array is level 1, so sixteen times [0] names level 17, the first one refused. In
  // the case inside a key, the object, addendum and its list "1" are levels 1 to 3, and fourteen
  // [0] lead to the same level 17.
  for (int i = 0; i < 16; ++i) sixteen_deep += "[0]";
  struct Case {
    const char* what;
    // Kept as text because a Json value could not hold these cases: a repeated key would be merged
    // and 1e400 does not fit a double.
    std::string text;
    std::string message;
  } cases[] = {
      {"number overflow", R"({"version":1e400})", "version: a number out of range"},
      {"overflow in a field", R"({"fields":{"A-1-2":-1e999}})", "fields.A-1-2: a number out of range"},
      {"deep nesting", deep, sixteen_deep + ": nested deeper than 16 levels"},
      {"deep in a key", R"({"addendum":{"1":[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]}})",
       "addendum.1[0][0][0][0][0][0][0][0][0][0][0][0][0][0]: nested deeper than 16 levels"},
      {"key twice", "{\"version\":5," + good.substr(1), "version: given twice"},
      {"field twice", R"({"fields":{"A-1-2":"a","A-1-2":"b"}})", "fields.A-1-2: given twice"},
      {"too many values", "{\"x\":[0" + many_zeros + "]}", "x[65536]: more than 65536 values"},
      {"too large", std::string(launcher::kMaxImportBytes + 1, ' '),
       "(file): larger than 16 MiB, more than any report's export"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    values.set(1, "kept");
    std::string error;
    EXPECT_FALSE(launcher::report_from_json(c.text, rep, error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(values.get(1), "kept");
  }
  std::string error;
  EXPECT_TRUE(launcher::report_from_json(good, rep, error)) << error;
}

TEST_F(ReportTransfer, ImportOfAnOutOfRangeNumberOrAHugeFileIsExit1WithNothingWritten) {
  write(out("overflow.json"), R"({"version":1e400})");
  EXPECT_EQ(kedge({"import", out("overflow.json"), "NEW"}), 1);
  // Far larger than an export, and sparse: refused without being read.
  write(out("huge.json"), "{");
  // Grows the one-byte file to 140 MiB, well above the import's limit of 16 MiB, without writing
  // the data.
  std::filesystem::resize_file(out("huge.json"), 140u << 20);
  EXPECT_EQ(kedge({"import", out("huge.json"), "NEW"}), 1);
  EXPECT_FALSE(std::filesystem::exists(data("NEW.RPT")));
}

TEST_F(ReportTransfer, ImportWritesNothingUnlessAllowed) {
  save_full("SMITH", [](int, int) { return 's'; });
  const std::string smith = read(data("SMITH.RPT"));
  ASSERT_EQ(kedge({"export", "SMITH", out("s.json")}), 0);
  Json bad = Json::parse(read(out("s.json")));
  bad["fields"]["A-1-2"] = 1;
  write(out("bad.json"), bad.dump());

  EXPECT_EQ(kedge({"import", out("bad.json"), "NEW"}), 1);
  EXPECT_FALSE(std::filesystem::exists(data("NEW.RPT")));
  // --force allows replacing a report, but does not make a bad file acceptable.
  EXPECT_EQ(kedge({"import", out("bad.json"), "SMITH", "--force"}), 1);
  EXPECT_EQ(kedge({"import", out("s.json"), "SMITH"}), 1) << "an existing report needs --force";
  EXPECT_EQ(read(data("SMITH.RPT")), smith);
  // No backup either: the refusals come before the existing report is moved aside.
  EXPECT_FALSE(std::filesystem::exists(data("SMITH.RPK")));

  {
    report::ReportClaim velda;
    ASSERT_EQ(velda.take(fs, "C:\\DATA\\SMITH.RPT"), report::ClaimResult::held);
    // The claim outranks --force, since the program holding the report could later save over what
    // was imported.
    EXPECT_EQ(kedge({"import", out("s.json"), "SMITH", "--force"}), 1) << "open in VELDA";
  }
  EXPECT_EQ(kedge({"import", out("s.json"), "NEW"}), 0);
  EXPECT_EQ(read(data("NEW.RPT")), smith);

  // A file there that is no report is kept aside, as a save keeps it.
  write(data("JUNK.RPT"), "not a report");
  EXPECT_EQ(kedge({"import", out("s.json"), "JUNK", "--force"}), 0);
  // The replaced file goes to .BAD and not to .RPK, so the backup name stays reserved for real
  // reports.
  EXPECT_EQ(read(data("JUNK.BAD")), "not a report");
  EXPECT_EQ(read(data("JUNK.RPT")), smith);
}

TEST_F(ReportTransfer, CommandLineAndMissingReports) {
  // These four call the command directly, without an installation: a wrong command line must give
  // 2 before any folder is looked at. --force belongs to import alone.
  EXPECT_EQ(launcher::report_transfer_main({"export"}), 2);
  EXPECT_EQ(launcher::report_transfer_main({"import", "x.json"}), 2);
  EXPECT_EQ(launcher::report_transfer_main({"export", "A", "B", "C"}), 2);
  EXPECT_EQ(launcher::report_transfer_main({"export", "--force", "A"}), 2);
  EXPECT_EQ(kedge({"export", "NONE", out("n.json")}), 1);
  EXPECT_FALSE(std::filesystem::exists(out("n.json")));
  // The argument count is valid here, as the output file may be left out, so the 1 comes from the
  // name.
  EXPECT_EQ(kedge({"export", "BAD.NAME"}), 1);
  EXPECT_EQ(kedge({"import", out("missing.json"), "NEW"}), 1);
  write(data("JUNK.RPT"), "junk");
  EXPECT_EQ(kedge({"export", "JUNK", out("j.json")}), 1);
  EXPECT_FALSE(std::filesystem::exists(out("j.json")));
}

}  // namespace
