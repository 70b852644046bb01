/*
 * Builds the report as JSON, hands it to the import command and puts the pictures beside it.
 * write_report first gives each field that has a record a generated text, then overwrites the few
 * fields whose exact content the tests look for, so that order matters. The addendum lines and the
 * picture sizes are shared with the tests, which compare the printed pages with the same values
 * that went in.
 */
#pragma once
// A filled report for the complete report's tests, put into an installation
// through `kedge import`: every field filled to its width, two addendum
// sections (the reconciliation runs over a page), photo page R-1 with two
// photos (a JPEG and a PNG, 4.0 x 6.0), R-2 as Stationery, and R-3 whose
// photo is missing.
#include <png.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "form/form.h"
#include "form/screen_directory.h"
#include "support/host_tools.h"

namespace complete_report {

inline const std::vector<std::string> kLegalLines = {
    "Lot 14, Block 22 of the Maple Gardens subdivision, as recorded in",
    "Map Book 33, page 118, in the Clerk's office of Middlesex County.",
};

// The reconciliation comment: 100 lines, a paragraph end every fifth.
inline std::vector<std::string> reconciliation_lines() {
  // The number is joined to four words of each line, as in "line7" and "cost7", so a lost line
  // shows up as words that are nowhere else in the text.
  std::vector<std::string> lines;
  for (int i = 1; i <= 100; ++i)
    lines.push_back("Reconciliation line" + std::to_string(i) + " weighs comparable" + std::to_string(i) +
                    " against income" + std::to_string(i) + " and cost" + std::to_string(i) + ".");
  return lines;
}

// 300 and 200 points at 20 dpi come to 83.3 and 55.6 pixels, hence 83 x 56. If write_jpeg's page
// or resolution changes, these must follow.
inline constexpr int kJpegWidth = 83, kJpegHeight = 56, kPngWidth = 90, kPngHeight = 60;

// Makes a text that fits the record's width and differs from field to field through its sequence
// number. Sequence 12 at width 8 gives "V12xx xx": a blank goes in after every fifth of six
// characters, so long fields have places to break.
inline std::string field_text(const form::FieldRecord& rec, int seq) {
  const int type = rec.type();
  if (type == 4 || type == 8) return "X";
  // At most five digits, fewer in a narrower field.
  if (type == 5 || type == 6 || type == 9) return std::string(std::min<size_t>(rec.width, 5), '7');
  std::string text = "V" + std::to_string(seq);
  while (text.size() < rec.width) text += text.size() % 6 == 5 ? ' ' : 'x';
  // Needed when the number alone is too long: sequence 123 at width 2 becomes "V1".
  return text.substr(0, rec.width);
}

// Sets flag 1 on every line that ends a paragraph, which is each paragraph-th line and the last
// one. With a paragraph longer than the list only the last line gets it.
inline nlohmann::json lines_json(const std::vector<std::string>& lines, int paragraph) {
  nlohmann::json out = nlohmann::json::array();
  for (size_t i = 0; i < lines.size(); ++i)
    out.push_back(
        {{"text", lines[i]}, {"flags", (i + 1) % paragraph == 0 || i + 1 == lines.size() ? 1 : 0}, {"further", 0}});
  return out;
}

inline void write_png(const std::filesystem::path& path) {
  std::vector<unsigned char> rgb(static_cast<size_t>(kPngWidth * kPngHeight * 3));
  // The bytes run through changing values so that the picture is not one flat colour.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7);
  // libpng's simplified interface wants the structure zeroed before the version is set.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kPngWidth;
  png.height = kPngHeight;
  png.format = PNG_FORMAT_RGB;
  png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
}

inline void write_jpeg(const std::filesystem::path& path) {
  // 300 x 200 points at 20 dpi: 83 x 56 pixels.
  test_support::command_output(
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=jpeg -r20 -sOutputFile=" + test_support::shell_quoted(path.string()) +
      " -c '<< /PageSize [300 200] >> setpagedevice 0.2 0.5 0.8 setrgbcolor "
      "0 0 300 200 rectfill showpage'");
}

// The report NAME in the installation; false when kedge import refused it.
inline bool write_report(const E2eInstallation& inst, const std::string& name) {
  form::Form form;
  nlohmann::json fields = nlohmann::json::object();
  for (int seq = 0; seq < form::kFieldCount; ++seq) {
    auto ref = form::field_at(seq);
    const form::FieldRecord* rec = form.field_by_sequence(seq);
    // Sequence numbers without a place on a screen or without a record are left out of the JSON.
    if (!ref || !rec) continue;
    fields[form::field_id(form::screen_of_table(ref->table), ref->field)] = field_text(*rec, seq);
  }
  // These replace generated texts and so must come after the loop. The file number, the zip code
  // with its hyphen and the appraiser's name are looked for in the finished PDF.
  fields["A-1-1"] = "F-118";
  fields["A-1-9"] = "08852-1407";
  fields["A-1-10"] = "See Attached Addendum.";
  fields["O-2-1"] = "MARY APPRAISER";
  // two photos of 4.0 x 6.0; R-2: Stationery; R-3: one photo, not there.
  const char* layouts[3][6] = {{"", "X", "", "", "", "X"}, {"", "", "", "X", "X", ""}, {"X", "", "", "", "X", ""}};
  for (int page = 1; page <= 3; ++page) {
    const std::string r = "R-" + std::to_string(page) + "-";
    fields[r + "1"] = "PHOTO PAGE " + std::to_string(page) + " TITLE";
    // Each row holds the six boxes of one page, which are its fields 2 to 7.
    for (int box = 0; box < 6; ++box) fields[r + std::to_string(2 + box)] = layouts[page - 1][box];
    for (int line = 0; line < 36; ++line)
      fields[r + std::to_string(8 + line)] =
          "P" + std::to_string(page) + "PHOTO" + std::to_string(line / 12 + 1) + "LINE" + std::to_string(line % 12 + 1);
  }
  // Each section is named, the unused ones with an empty list; the two with text are replaced
  // below.
  nlohmann::json addendum = nlohmann::json::object();
  for (const char* section : {"1", "A-1-10", "B-3-1", "C-2-8", "D-2-15", "D-3-41", "E-1-22", "E-1-26", "G-2-8",
                              "L-1-13", "M-1-34", "O-1-4", "2"})
    addendum[section] = nlohmann::json::array();
  addendum["A-1-10"] = lines_json(kLegalLines, 100);
  addendum["O-1-4"] = lines_json(reconciliation_lines(), 5);
  const nlohmann::json report = {{"version", 5},
                                 {"resume", {{"section", ""}, {"screen", 0}, {"field", -1}}},
                                 {"documents", {{"A-1-21", 0}, {"O-2-1", 0}, {"O-2-3", 0}}},
                                 {"print_state", ""},
                                 {"carried", std::string(38, '0')},
                                 {"fields", fields},
                                 {"addendum", addendum}};
  const std::filesystem::path json = inst.dir / (name + ".json");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the import reads it.
  std::ofstream(json) << report.dump();
  int status = 0;
  test_support::command_output(test_support::shell_quoted(inst.program("kedge")) + " import --install " +
                                   test_support::shell_quoted(inst.dir.string()) + " " +
                                   test_support::shell_quoted(json.string()) + " " + name,
                               &status);
  // Pictures are found by report name, page and photo number. None is written for page 3, which is
  // what makes its photo missing.
  write_jpeg(inst.dir / "PICTURES" / (name + "-1-1.JPG"));
  write_png(inst.dir / "PICTURES" / (name + "-1-2.png"));  // any case
  return status == 0;
}

}  // namespace complete_report
