// The printed form as an underwriter reads it: a report whose printed fields
// are all filled to their full width, printed to PDF by the headless TAMSU on
// a host whose paper default is A4, and read back word by word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "form/field_values.h"
#include "form/form.h"
#include "form/screen_directory.h"
#include "support/written_report.h"
#include "tamsu/pages/page_maps.h"

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The name goes into the shell line as it is, so pass a plain command name.
bool on_path(const std::string& program) {
  return platform::run_shell("command -v " + program + " >/dev/null").exit_code == 0;
}

// What the fixture typed, so that the printed words can be traced back.
struct Fixture {
  std::set<std::string> words;                 // every word of a text field
  std::map<std::string, std::string> numbers;  // field id -> the digits typed
};

// A text of exactly `width` characters: words "v<field>k<n>" padded with y to
// lengths of 4 to 11 and ended by q, so that a cut word or two words run
// together are never one of the words typed.
std::string words_for(int sequence, int width, Fixture& fx) {
  // Each turn adds one word, after a blank unless it is the first, until the width is used up.
  // With sequence 12 and width 13 the text is "v12k0yyq yyyq". A width of 0 or less gives an empty
  // text and records nothing.
  std::string text;
  for (int n = 0; static_cast<int>(text.size()) < width; ++n) {
    if (!text.empty()) text += ' ';
    const int room = width - static_cast<int>(text.size());
    std::string word = "v" + std::to_string(sequence) + "k" + std::to_string(n);
    // The step of 5 goes through all eight lengths before one repeats: sequence 12 wants 8, then
    // 5, then 10 characters. A name that is already longer keeps its length and gains only the q.
    const int wanted = 4 + (n * 5 + sequence) % 8;
    // The numbered name and its q no longer fit, so the rest is filled with y and one q: a room of
    // 4 gives "yyyq".
    if (static_cast<int>(word.size()) + 1 > room) {
      word = std::string(room > 1 ? room - 1 : 0, 'y') + (room > 0 ? "q" : "");
    } else {
      while (static_cast<int>(word.size()) + 1 < std::min(wanted, room)) word += 'y';
      word += 'q';
      // One free place could hold only the separating blank, so the word takes it: sequence 12 at
      // width 9 gives "v12k0yyyq".
      if (room - static_cast<int>(word.size()) == 1) word.insert(word.size() - 1, "y");  // no one-letter tail
    }
    text += word;
    fx.words.insert(word);
  }
  return text;
}

// Values depend on the field number and the widths, not on the order of the visit. Words and
// numbers are noted in fx as they are set, for the test to look up in the PDF.
void fill_printed_fields(const form::Form& form, form::FieldValues& values, Fixture& fx) {
  for (int page = 1; page <= 2; ++page)
    for (const tamsu::FField& r : tamsu::builtin_page_map(page)) {
      // A negative number means that no form field stands behind this entry. Any other number must
      // exist in the form, since the record is used below without a check.
      if (r.field < 0) continue;
      const form::FieldRecord* f = form.field_by_sequence(r.field);
      const int t = f->type();
      const auto ref = form::field_at(r.field);
      const std::string id = form::field_id(form::screen_of_table(ref->table), ref->field);
      // This case comes before the one for width 1, so a numeric field that narrow gets a digit
      // and not an X.
      if (t == 5 || t == 6 || t == 9) {
        std::string digits;
        // The digits fill all but one place of the width, with at least one digit. They run from 1
        // to 9 and never include 0: field 12 at width 5 gets 4567.
        for (int i = 0; static_cast<int>(digits.size()) < f->width - 1 || digits.empty(); ++i)
          digits += static_cast<char>('1' + (r.field + i) % 9);
        values.set(r.field, digits);
        fx.numbers[id] = digits;
      } else if (f->width == 1 || t == 3) {
        values.set(r.field, "X");
      } else if (id == "A-1-9") {
        values.set(r.field, "08852-1407");
      } else if (id == "A-1-25") {
        // Its two records hold exactly its width, so it reads whole only
        // when a blank falls at the break: the words of this one are laid so.
        values.set(r.field,
                   words_for(r.field, r.width(), fx) + " " + words_for(r.field + 2000, f->width - r.width() - 1, fx));
      } else {
        values.set(r.field, words_for(r.field, f->width, fx));
      }
    }
}

// A word with its box as pdftotext gives it, in points with y growing downwards. Pages count from
// 1.
struct Word {
  int page;
  double x0, y0, x1, y1;
  std::string text;
};

// The words serve the checks on single words and boxes. The plain text serves headings, which can
// be several words long.
struct PdfText {
  std::vector<std::pair<double, double>> pages;  // width, height
  std::vector<Word> words;
  std::string plain;
};

// Both outputs are left in the work directory. A failed pdftotext is reported by EXPECT, and
// reading goes on with whatever is there.
PdfText read_pdf(const std::filesystem::path& pdf, const std::filesystem::path& work) {
  PdfText out;
  const std::filesystem::path html = work / "words.html", txt = work / "plain.txt";
  EXPECT_EQ(platform::run_child({"pdftotext", "-bbox", pdf.string(), html.string()}).exit_code, 0);
  EXPECT_EQ(platform::run_child({"pdftotext", pdf.string(), txt.string()}).exit_code, 0);
  out.plain = read_file(txt);
  const std::string bbox = read_file(html);
  const std::regex page_re(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  const std::regex word_re(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  // Matching pages and words with one expression keeps them in document order, so the number of
  // pages seen so far is the page of the next word.
  const std::regex any_re(R"(<page [^>]*>|<word [^>]*>[^<]*</word>)");
  for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), any_re); it != std::sregex_iterator(); ++it) {
    // The match results point into this string, so it has to be a named copy that lives as long as
    // they are used.
    const std::string tag = it->str();
    std::smatch m;
    if (std::regex_match(tag, m, page_re)) {
      out.pages.push_back({std::stod(m[1]), std::stod(m[2])});
    } else if (std::regex_match(tag, m, word_re)) {
      std::string text = m[5];
      for (auto [entity, ch] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
        for (size_t p; (p = text.find(entity)) != std::string::npos;) text.replace(p, std::strlen(entity), ch);
      out.words.push_back({static_cast<int>(out.pages.size()), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]),
                           std::stod(m[4]), text});
    }
  }
  return out;
}

std::string without(std::string s, const std::string& drop) {
  std::erase_if(s, [&](char c) { return drop.find(c) != std::string::npos; });
  return s;
}

}  // namespace

TEST(PrintedForm, AFullyFilledReportPrintsWholeOnLetterAsTheFormReads) {
  // Missing tools fail the test instead of skipping it, so a run without them cannot pass.
  if (!on_path("gs") || !on_path("pdftotext")) FAIL() << "gs or poppler-utils missing; the test command installs them";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  Fixture fx;
  ASSERT_TRUE(test_support::write_report(inst.dir, "SMITH", [&fx](const form::Form& form, form::FieldValues& values) {
    fill_printed_fields(form, values, fx);
  }));
  // PAPERSIZE is set for this one command only. Standard input is empty, so the program cannot
  // wait for a key, and its errors go to a file that the next check shows.
  auto r = platform::run_shell("PAPERSIZE=a4 " + inst.program("tamsu") + " --install '" + inst.dir.string() +
                               "' --print SMITH --config 4 2>'" + (inst.dir / "err.txt").string() + "' </dev/null");
  ASSERT_EQ(r.exit_code, 0) << read_file(inst.dir / "err.txt");
  const PdfText pdf = read_pdf(inst.dir / "PRINT" / "SMITH.PDF", inst.dir);
  std::set<std::string> printed;
  for (const Word& w : pdf.words) printed.insert(w.text);
  const std::regex traced(R"(v[0-9])");

  // The functions capture the PDF, the printed words and the fixture by reference and run only in
  // the loop at the end, while all of these are still alive.
  struct Property {
    const char* name;
    std::function<std::string()> fault;  // empty when the property holds
  };
  const Property properties[] = {
      {"every page is Letter",
       [&] {
         // Letter is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792. A4 would be
         // about 595 by 842.
         std::string f = pdf.pages.empty() ? "no pages" : "";
         for (auto [w, h] : pdf.pages)
           if (w != 612 || h != 792) f += std::to_string(w) + "x" + std::to_string(h) + " ";
         return f;
       }},
      {"every typed word is found whole and apart",
       [&] {
         // The check runs both ways. A typed word must be printed exactly, and a printed word with
         // v and a digit in it must be one that was typed, which catches a cut word as well as two
         // run together.
         std::string f;
         for (const std::string& w : fx.words)
           if (!printed.count(w)) f += "missing " + w + "; ";
         for (const Word& w : pdf.words)
           if (std::regex_search(w.text, traced) && !fx.words.count(w.text)) f += "cut or joined " + w.text + "; ";
         return f;
       }},
      {"every filled number is shown",
       [&] {
         // Separators and signs are dropped before comparing, so 4567 is found when printed as
         // $4,567. The rest must be equal as a whole, so a lost digit counts as a fault.
         std::set<std::string> shown;
         for (const Word& w : pdf.words) shown.insert(without(w.text, ",$%"));
         std::string f;
         for (auto& [id, digits] : fx.numbers)
           if (!shown.count(digits)) f += id + " " + digits + "; ";
         return f;
       }},
      {"the zip code reads as typed", [&] { return printed.count("08852-1407") ? "" : std::string("not found"); }},
      {"no two words overlap",
       [&] {
         // Boxes must overlap by more than 0.1 point in both directions to count, so words that
         // only touch, or share a line or a column, pass. Each pair is compared once.
         std::string f;
         for (size_t i = 0; i < pdf.words.size(); ++i)
           for (size_t j = i + 1; j < pdf.words.size(); ++j) {
             const Word &a = pdf.words[i], &b = pdf.words[j];
             if (a.page == b.page && std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.1 &&
                 std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.1)
               f += "'" + a.text + "' and '" + b.text + "' on page " + std::to_string(a.page) + "; ";
           }
         return f;
       }},
      {"the section headings and the signature lines are there",
       [&] {
         std::string f;
         for (const char* heading : {"SUBJECT", "NEIGHBORHOOD", "SITE", "IMPROVEMENTS", "COST APPROACH",
                                     "COMPARABLE RENTAL DATA", "RENT SCHEDULE", "MARKET DATA ANALYSIS",
                                     "INDICATED VALUE", "EXPENSE ANALYSIS", "RECONCILIATION", "SIGNATURE"})
           if (pdf.plain.find(heading) == std::string::npos) f += std::string(heading) + "; ";
         return f;
       }},
  };
  // EXPECT lets the remaining properties run after one fails, and the text returned names the
  // offenders.
  for (const Property& p : properties) EXPECT_EQ(p.fault(), "") << p.name;
}
