/*
 * Turns the report's fields into lists of lines whose position is their only label, and writes
 * them to a file. Both line builders read through Fields, push single values as stored, and pass
 * composed ones (towns, client, date) through tidy so that missing parts leave no stray commas.
 * Unused positions are filled with empty lines, so a push added or dropped moves every line after
 * it and breaks the fixed totals of 195 and 135. write_photo_export joins the photo list to its
 * path and hands both to write_export_file.
 */
#include "tamsu/pages/field_export.h"

#include <cctype>

#include "console/number_format.h"
#include "platform/safe_writer.h"
#include "report/report_file.h"

namespace tamsu {
namespace {

std::string trimmed(std::string_view s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return "";
  return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// The call operator gives a value as stored, t() without outer blanks. A field of blanks alone
// counts as not filled. It holds a reference, so the FieldValues must outlive it.
struct Fields {
  const form::FieldValues& v;
  std::string operator()(std::string_view id) const { return v.get_by_id(id); }
  std::string t(std::string_view id) const { return trimmed(v.get_by_id(id)); }
  bool filled(std::string_view id) const { return !t(id).empty(); }
};

// An empty year fails this test too, so no lone "19" is written and tidy drops the comma left
// after the day.
bool two_digits(std::string_view s) {
  return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
         std::isdigit(static_cast<unsigned char>(s[1]));
}

std::string client_name(const Fields& f) { return tidy(f.filled("Q-1-3") ? f.t("Q-1-3") : f.t("A-1-21")); }

// Pushes exactly two lines in either branch, so the positions after it hold. The Q fields serve
// only when Q-1-4 is filled and A-1-22 has no comma. Otherwise A-1-22 is split at its first comma:
// "12 Elm St, Reno, NV" gives "12 Elm St" and "Reno, NV"; without a comma the second line is
// empty.
void client_address(const Fields& f, std::vector<std::string>& out) {
  const std::string address = f.t("A-1-22");
  const size_t comma = address.find(',');
  if (f.filled("Q-1-4") && comma == std::string::npos) {
    out.push_back(tidy(f.t("Q-1-4") + ", " + f.t("Q-1-5")));
    out.push_back(tidy(f.t("Q-1-6")));
  } else {
    out.push_back(tidy(address.substr(0, comma)));
    out.push_back(comma == std::string::npos ? "" : tidy(address.substr(comma + 1)));
  }
}

void empties(std::vector<std::string>& out, int n) { out.insert(out.end(), static_cast<size_t>(n), ""); }

// Both ends are included: 'O', 1, 9, 11 pushes O-1-9, O-1-10 and O-1-11, three lines.
void range(const Fields& f, std::vector<std::string>& out, char section, int screen, int from, int to) {
  for (int i = from; i <= to; ++i)
    out.push_back(f(std::string(1, section) + "-" + std::to_string(screen) + "-" + std::to_string(i)));
}

std::string city_county_state(const Fields& f) {
  return tidy(f.t("A-1-6") + ", " + f.t("A-1-8") + "   " + f.t("A-1-9"));
}
std::string city_county(const Fields& f) { return tidy(f.t("A-1-6") + ", " + f.t("A-1-8")); }
// With "Reno", an empty Q-1-15 and "NV" the joined text is "Reno, , NV", which tidy cuts to "Reno,
// NV".
std::string appraiser_town(const Fields& f) {
  return tidy(f.t("Q-1-14") + ", " + f.t("Q-1-15") + ", " + f.t("Q-1-16"));
}

// Parses at the field's own width, or at 16 when the form has no record for the id.
double number_of(const ExportSource& src, std::string_view id) {
  auto ref = form::find_field(id);
  const form::FieldRecord* rec = ref ? src.values.form().field(*ref) : nullptr;
  return console::parse_number(src.values.get_by_id(id), rec ? rec->width : 16).value;
}

}  // namespace

std::string tidy(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ',') {
      size_t j = i + 1;
      while (j < text.size() && text[j] == ' ') ++j;
      if (j < text.size() && text[j] == ',') {
        // The loop's ++i then lands on the later comma, which is tested the same way, so a run of
        // any length shrinks to one. The blanks before that comma go with it.
        i = j - 1;  // a later comma of the run takes its place
        continue;
      }
    }
    out += text[i];
  }
  // Blanks inside the text stay, so the wide gaps that callers put between parts survive. Text of
  // only commas and blanks becomes empty.
  const size_t a = out.find_first_not_of(", ");
  if (a == std::string::npos) return "";
  return out.substr(a, out.find_last_not_of(", ") - a + 1);
}

std::vector<std::string> field_export_lines(const ExportSource& src) {
  const Fields f{src.values};
  std::vector<std::string> out;
  out.reserve(kFieldExportLines);
  for (auto id : {"Q-1-12", "Q-1-13", "P-1-22", "Q-1-14", "A-1-1", "A-1-5", "A-1-6", "A-1-8", "A-1-9", "A-1-10"})
    out.push_back(f(id));
  empties(out, 1);
  range(f, out, 'O', 1, 9, 11);
  out.push_back(std::to_string(src.client));
  for (auto id : {"A-1-21", "A-1-22", "P-1-4", "P-1-5", "P-1-6"}) out.push_back(f(id));
  // Three groups of four lines with the same offsets: H-1-34, 35, 36 and 39, then the same from 67
  // and from 100.
  for (int base : {34, 67, 100})
    for (int k : {0, 1, 2, 5}) out.push_back(f("H-1-" + std::to_string(base + k)));
  empties(out, 12);
  out.push_back(std::to_string(src.appraiser));
  out.push_back(std::to_string(src.review_appraiser));
  out.push_back(f("O-2-1"));
  out.push_back("");
  out.push_back(f("O-2-3"));
  out.push_back("");
  out.push_back(f("P-1-1"));
  range(f, out, 'P', 1, 7, 21);
  range(f, out, 'P', 1, 23, 26);
  empties(out, 9);
  range(f, out, 'Q', 1, 1, 11);
  range(f, out, 'Q', 1, 15, 17);
  empties(out, 30);
  out.push_back(f("P-1-2"));
  out.push_back(f("P-1-3"));
  // 126: the estimate date. "19" goes only before a two-digit year; a four-digit year is used as typed.
  const std::string year = f.t("O-1-10");
  out.push_back(tidy(f.t("O-1-9") + ", " + (two_digits(year) ? "19" : "") + year));
  out.push_back(city_county_state(f));
  out.push_back(city_county(f));
  out.push_back(appraiser_town(f));
  out.push_back(tidy(appraiser_town(f) + "   " + f.t("Q-1-17")));
  out.push_back(client_name(f));
  client_address(f, out);
  int with_fee = 0;
  // P-1-17 is exported only when at least two of these five fields are not zero; with one or none
  // its line stays empty but is still pushed.
  for (auto id : {"P-1-8", "P-1-10", "P-1-12", "P-1-14", "P-1-16"})
    if (number_of(src, id) != 0) ++with_fee;
  out.push_back(with_fee > 1 ? f("P-1-17") : "");
  auto total = form::find_field("P-1-17");
  const form::FieldRecord* rec = total ? src.values.form().field(*total) : nullptr;
  // P-1-17 less P-1-19, written with the width, format and kind of P-1-17.
  out.push_back(rec ? console::format_number(src.con, number_of(src, "P-1-17") - number_of(src, "P-1-19"), rec->width,
                                             rec->format, rec->kind)
                    : "");
  for (auto id : {"F-1-1", "F-1-2", "F-1-36", "F-1-37", "F-1-71", "F-1-72"}) out.push_back(f(id));
  empties(out, 6);
  out.push_back(f("O-2-2"));
  out.push_back(f("O-2-4"));
  empties(out, 25);
  out.push_back(f("A-1-7"));
  range(f, out, 'T', 1, 1, 20);
  return out;
}

std::vector<std::string> photo_export_lines(const ExportSource& src, int n) {
  const Fields f{src.values};
  // For n = 2 the prefix is "R-2-", so the lines below read R-2-1 and then R-2-8 to R-2-43.
  const std::string page = "R-" + std::to_string(n) + "-";
  std::vector<std::string> out;
  out.reserve(kPhotoExportLines);
  for (auto id : {"Q-1-12", "Q-1-13", "A-1-1", "Q-1-14"}) out.push_back(f(id));
  out.push_back(f(page + "1"));
  for (int i = 8; i <= 43; ++i) out.push_back(f(page + std::to_string(i)));
  out.push_back(f("P-1-26"));
  for (auto id : {"A-1-5", "A-1-6", "A-1-7", "A-1-8", "A-1-9"}) out.push_back(f(id));
  out.push_back(city_county_state(f));
  out.push_back(city_county(f));
  out.push_back(client_name(f));
  client_address(f, out);
  range(f, out, 'O', 1, 9, 11);
  empties(out, 35);
  range(f, out, 'Q', 1, 15, 17);
  empties(out, 35);
  out.push_back(appraiser_town(f));
  out.push_back(tidy(appraiser_town(f) + "     " + f.t("Q-1-17")));
  empties(out, 5);
  return out;
}

bool write_export_file(const platform::DosFs& fs, std::string_view dos_path, const std::vector<std::string>& lines) {
  platform::SafeWriter out(fs, dos_path);
  if (!out.ok()) return false;
  // One write for the file: a write per short line cost a system call each.
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  if (!out.write(text)) return false;
  // The result is true only when the commit succeeds as well as the write.
  return out.commit({.backup = "", .sync = false});
}

// The photo page number does not enter the path, so the exports of a report's photo pages share
// one file name and a later one takes the place of an earlier.
bool write_photo_export(const platform::DosFs& fs, std::string_view report_path, std::string_view report_ext,
                        const ExportSource& src, int photo_page) {
  return write_export_file(fs, report::companion_path(report_path, report_ext, '!'),
                           photo_export_lines(src, photo_page));
}

}  // namespace tamsu
