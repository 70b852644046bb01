// Build step: one layout source per printed form page gives both the page map
// that TAMSU prints values through and the PostScript drawing of the page, so
// the boxes and the values they hold cannot drift apart.
//   page_layout table OUTPUT.cpp PAGE1.lay PAGE2.lay
//   page_layout drawing OUTPUT.PS PAGE.lay
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "form/screen_directory.h"
#include "platform/cp437.h"
#include "tamsu/pages/postscript_string.h"

namespace {

using tamsu::ps_string;

constexpr int kColumns = 96;
constexpr int kRows = 84;

// Letter, 0.4 in margins on every side, and one line above the bottom margin
// kept free for the footer that numbers the page. The frame stands a little
// outside the first and last columns, so a value that ends in column 96 does
// not touch it.
constexpr double kMargin = 28.8;
constexpr double kFooterLine = 10.8;
constexpr double kFramePad = 2.0;
constexpr double kCellWidth = (612 - 2 * kMargin - 2 * kFramePad) / kColumns;
constexpr double kGridTop = 792 - kMargin;
constexpr double kRowHeight = (kGridTop - kMargin - kFooterLine) / kRows;
constexpr double kBaseline = 2.0;                  // above the bottom line of a row
constexpr double kCourierSize = kCellWidth / 0.6;  // Courier's advance is 0.6 em
constexpr double kLabelSize = 6;
constexpr double kBarSize = 7;
constexpr double kLabelPad = 2.0;  // from the box line to the label
constexpr double kLabelGap = 1.0;  // from a label to what follows it
constexpr double kValueGap = 2.2;  // from the label of a value to the value, so that the two never touch
constexpr double kNarrowest = 0.85;

// Advance widths of Helvetica in 1/1000 em, for the printable ASCII letters.
constexpr int kHelvetica[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P to _
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` to o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p to ~
};

// Natural width in points of a label; bold is taken a tenth wider, which
// covers Helvetica-Bold's widths.
double label_width(const std::string& text, bool bold, double size) {
  double w = 0;
  for (unsigned char c : text) w += (c >= 32 && c < 127) ? kHelvetica[c - 32] : 556;
  return w * size / 1000 * (bold ? 1.1 : 1.0);
}

struct Item {
  char kind = 0;  // R K C S T H G Q V W
  int row = 0, first = 0, last = 0, format = 0;
  std::string field;
  int sequence = -1;
  int width = 0;  // the field's width
  int box_left = 0, box_right = 0;
  int label_end = 0;  // G: the last column of the question's label
  std::string text;
  int line = 0;
};

bool fail(const std::string& where, const std::string& why) {
  std::cerr << where << ": " << why << "\n";
  return false;
}

// Reads "..." at the current position of a line.
std::optional<std::string> quoted(std::istringstream& in) {
  in >> std::ws;
  if (in.get() != '"') return std::nullopt;
  std::string text;
  std::getline(in, text, '"');
  if (in.eof() && !in) return std::nullopt;
  return text;
}

// Formats 56 and 57 print texts of their own whatever the field holds.
int printed_width(const Item& it) {
  if (it.format == 56) return 15;
  if (it.format == 57) return 9;
  if (it.format == 14 || it.format == 15) return it.width + 1;  // the "%" or "$" it adds
  return it.width;
}

// The columns of a row that a label takes, one span per label.
struct Span {
  int first, last;
  const Item* item;
};

bool check_layout(const std::string& path, std::vector<Item>& items) {
  auto where = [&](const Item& it) { return path + ":" + std::to_string(it.line); };
  // A record and its continuations hold the whole field.
  for (size_t i = 0; i < items.size(); ++i) {
    Item& it = items[i];
    if ((it.kind != 'R' && it.kind != 'K') || it.format == 1) continue;
    int room = it.last - it.first + 1;
    for (size_t j = i + 1; j < items.size() && items[j].kind == 'C'; ++j) room += items[j].last - items[j].first + 1;
    if (room < printed_width(it))
      return fail(where(it), it.field + " is " + std::to_string(printed_width(it)) + " wide but its records hold " +
                                 std::to_string(room));
  }
  std::vector<Span> labels;
  std::vector<Span> values;
  for (Item& it : items) {
    double room = 0;
    bool bold = false;
    double size = kLabelSize;
    Span span{0, -1, &it};
    switch (it.kind) {
      case 'R': {
        if (it.format != 1) values.push_back({it.first, it.last, &it});
        if (it.text.empty()) break;
        // A fixed text of the cell (the "19" before a year) ends its label.
        it.label_end = it.first - 1;
        for (const Item& o : items)
          if (o.kind == 'V' && o.row == it.row && o.first > it.box_left && o.first < it.first)
            it.label_end = std::min(it.label_end, o.first - 1);
        if (it.box_left > it.label_end) return fail(where(it), "the label has no room before its value");
        span = {it.box_left, it.label_end, &it};
        room = (it.label_end + 1 - it.box_left) * kCellWidth - kLabelPad - kValueGap;
        break;
      }
      case 'V': span = {it.first, it.last, &it}; break;
      case 'W':
        span = {it.first, it.last, &it};
        room = (it.last - it.first + 1) * kCellWidth / 3;  // the line takes the rest
        break;
      case 'K':
        values.push_back({it.first, it.last, &it});
        if (it.text.empty()) break;
        if (it.box_right <= it.first) return fail(where(it), "the label has no room after its square");
        span = {it.first + 1, it.box_right, &it};
        room = (it.box_right - it.first) * kCellWidth - kLabelPad - kLabelGap;
        break;
      case 'C': values.push_back({it.first, it.last, &it}); break;
      case 'T':
        span = {it.first, it.last, &it};
        room = (it.last - it.first + 1) * kCellWidth - kLabelPad - kLabelGap;
        break;
      case 'H':
        span = {it.first, it.last, &it};
        room = (it.last - it.first + 1) * kCellWidth;
        bold = true;
        break;
      case 'S':
        room = 60 * kCellWidth;
        bold = true;
        size = kBarSize;
        break;
      case 'G': {
        // The question's label reaches up to the first value inside the box.
        int end = it.last;
        for (const Item& o : items)
          if ((o.kind == 'R' || o.kind == 'K') && o.row == it.row && o.first > it.first && o.first <= it.last)
            end = std::min(end, (o.kind == 'R' ? o.box_left - 1 : o.first - 2));  // a square wants a column clear
        it.label_end = end;
        if (it.text.empty()) break;
        span = {it.first, end, &it};
        room = (end - it.first + 1) * kCellWidth - kLabelPad - kLabelGap;
        break;
      }
      default: break;
    }
    if (!it.text.empty() && it.kind != 'V') {
      const double natural = label_width(it.text, bold, size);
      if (natural * kNarrowest > room)
        return fail(where(it), "the label \"" + it.text + "\" needs " + std::to_string(natural) + " pt but has " +
                                   std::to_string(room) + "; give it a shorter wording");
    }
    if (span.last >= span.first) labels.push_back(span);
  }
  for (const Span& v : values) {
    for (const Item& g : items)
      if (g.kind == 'G' && g.row == v.item->row && v.first <= g.last && g.first <= v.last &&
          (v.first < g.first || v.last > g.last))
        return fail(where(*v.item), "the value crosses the box of line " + std::to_string(g.line));
    for (const Span& l : labels)
      if (l.item->row == v.item->row && v.first <= l.last && l.first <= v.last)
        return fail(where(*v.item), "the value lies on the label of line " + std::to_string(l.item->line));
    for (const Span& o : values)
      if (&o != &v && o.item->row == v.item->row && o.item->format != 1 && v.item->format != 1 && o.first == v.last + 1)
        return fail(where(*o.item), "no blank column between it and the value of line " + std::to_string(v.item->line));
  }
  return true;
}

bool read_layout(const std::string& path, std::vector<Item>& items) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail(path, "cannot read");
  std::string line;
  int number = 0;
  std::set<std::pair<int, int>> used;
  bool after_record = false;
  while (std::getline(file, line)) {
    ++number;
    const std::string where = path + ":" + std::to_string(number);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    Item it;
    it.line = number;
    in >> it.kind;
    switch (it.kind) {
      case 'R':
      case 'K': {
        in >> it.row >> it.first >> it.last >> it.format >> it.field >> it.box_left >> it.box_right;
        auto text = quoted(in);
        if (!in || !text) return fail(where, "bad record line");
        it.text = *text;
        auto ref = form::find_field(it.field);
        if (!ref) return fail(where, "no field " + it.field);
        it.sequence = form::sequence_of(*ref);
        if (const auto fields = form::builtin_field_table(ref->table); ref->field < static_cast<int>(fields.size()))
          it.width = fields[ref->field].width;
        if (it.format == 2 || it.format == 3) return fail(where, "format 2 and 3 are the table's own");
        if (it.box_left > it.first || it.box_right < it.last)
          if (it.kind == 'R') return fail(where, "the box does not hold the value");
        after_record = true;
        break;
      }
      case 'C':
        in >> it.row >> it.first >> it.last;
        if (!in) return fail(where, "bad continuation line");
        if (!after_record) return fail(where, "a continuation without a record before it");
        it.format = 2;
        it.box_left = it.first;
        it.box_right = it.last;
        break;
      case 'S': {
        in >> it.row;
        auto text = quoted(in);
        if (!in || !text) return fail(where, "bad bar line");
        it.text = *text;
        it.first = it.box_left = 1;
        it.last = it.box_right = kColumns;
        after_record = false;
        break;
      }
      case 'V': {
        in >> it.row >> it.first;
        auto text = quoted(in);
        if (!in || !text || text->empty()) return fail(where, "bad fixed text line");
        it.text = *text;
        it.last = it.first + static_cast<int>(it.text.size()) - 1;
        it.box_left = it.first;
        it.box_right = it.last;
        after_record = false;
        break;
      }
      case 'T':
      case 'H':
      case 'G':
      case 'W': {
        in >> it.row >> it.first >> it.last;
        auto text = quoted(in);
        if (!in || !text) return fail(where, "bad caption line");
        it.text = *text;
        it.box_left = it.first;
        it.box_right = it.last;
        after_record = false;
        break;
      }
      case 'Q':
        in >> it.row >> it.first;
        if (!in) return fail(where, "bad square line");
        it.last = it.box_left = it.box_right = it.first;
        after_record = false;
        break;
      default: return fail(where, "unknown line kind");
    }
    if (it.row < 1 || it.row > kRows || it.first < 1 || it.first > it.last || it.last > kColumns)
      return fail(where, "outside the page");
    if ((it.kind == 'R' || it.kind == 'K' || it.kind == 'C') && it.format != 1) {
      for (int c = it.first; c <= it.last; ++c)
        if (!used.insert({it.row, c}).second) return fail(where, "overlaps a value printed before");
    }
    items.push_back(it);
  }
  return check_layout(path, items);
}

bool write_file(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return fail(path, "cannot write");
  }
  return true;
}

std::string shared_prolog();

std::string table_source(const std::vector<std::vector<Item>>& pages) {
  std::ostringstream out;
  out << "// Generated by buildtools/page_layout.cpp from data/print_pages; do not edit.\n"
         "#include \"tamsu/pages/page_maps.h\"\n\nnamespace tamsu {\n\n";
  for (size_t p = 0; p < pages.size(); ++p) {
    out << "const FField kPageMap" << p + 1 << "[] = {\n";
    for (const Item& it : pages[p]) {
      if (it.kind != 'R' && it.kind != 'K' && it.kind != 'C') continue;
      out << "    {" << it.row << ", " << it.first << ", " << it.last << ", " << it.format << ", " << it.sequence
          << "},\n";
    }
    out << "    {0, 0, 0, kEndOfMap, -1},\n};\n\n";
  }
  out << "std::string_view shared_prolog() {\n  return R\"PS(" << shared_prolog() << ")PS\";\n}\n\n";
  out << "std::span<const FField> builtin_page_map(int page) {\n";
  for (size_t p = 0; p < pages.size(); ++p) out << "  if (page == " << p + 1 << ") return kPageMap" << p + 1 << ";\n";
  out << "  return {};\n}\n\n}  // namespace tamsu\n";
  return out.str();
}

// CP437 byte -> the Latin-1 code of the same letter, '?' for anything else.
std::string latin1_map() {
  std::ostringstream out;
  out << "/CPMAP [";
  for (int c = 0; c < 256; ++c) {
    int code = '?';
    if (c >= 32 && c < 127) {
      code = c;
    } else if (c >= 128) {
      char32_t u = platform::cp437_glyph(static_cast<uint8_t>(c));
      if (u >= 0xA0 && u <= 0xFF) code = static_cast<int>(u);
    }
    out << (c % 16 == 0 ? "\n " : " ") << code;
  }
  out << "\n] def\n";
  return out.str();
}

// What every page of a job shares, text pages included: the CP437 fonts and
// the footer that numbers the page in the bottom margin. The job defines
// FileNo, PageNo and PageCount; a page printed alone has no footer.
std::string shared_prolog() {
  std::ostringstream out;
  // Labels and rows are CP437 text: each font is re-encoded to print its letters in Latin-1,
  // with 0x2D the hyphen (Latin-1's is a minus, which text extraction reads as U+2212).
  out << latin1_map() << "/CPENC 256 array def\n"
      << "0 1 255 { dup CPMAP exch get dup 39 eq { pop /quotesingle } { dup 96 eq { pop /grave }\n"
      << "  { dup 45 eq { pop /hyphen } { ISOLatin1Encoding exch get } ifelse } ifelse } ifelse\n"
      << "  CPENC 3 1 roll put } for\n"
      << "/cpfont { exch findfont dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall\n"
      << "  /Encoding CPENC def currentdict end definefont pop } bind def\n"
      << "/Helvetica /HelveticaCP437 cpfont\n"
      << "/FileNo () def /PageNo 0 def /PageCount 0 def\n"
      << "/Footer { PageCount 0 gt { gsave matrix defaultmatrix setmatrix 0 setgray\n"
      << "  /HelveticaCP437 findfont 7 scalefont setfont\n"
      << "  28.8 31 moveto (File No. ) show FileNo show\n"
      << "  (Page ) PageNo 10 string cvs concatstrings ( of ) concatstrings PageCount 10 string cvs concatstrings\n"
      << "  dup stringwidth pop 612 28.8 sub exch sub 31 moveto show grestore } if } bind def\n"
      << "/concatstrings { exch dup length 2 index length add string dup dup 4 2 roll copy length\n"
      << "  4 -1 roll putinterval } bind def\n";
  return out.str();
}

// A box that a value fills to its edge stands a little out from the value on
// that side, into the blank column that parts it from its neighbour; not at
// the frame, nor where another box or a group's line begins.
constexpr double kBoxClearance = 0.35;  // of a column

bool free_column(const std::vector<Item>& items, const Item& self, int column) {
  if (column < 1 || column > kColumns) return false;
  for (const Item& o : items) {
    if (&o == &self || o.row != self.row) continue;
    if ((o.kind == 'R' || o.kind == 'C') && o.format != 1 && column >= o.box_left && column <= o.box_right)
      return false;
    if (o.kind == 'K' && column >= o.first && column <= o.box_right) return false;
    if (o.kind == 'G' && (column == o.first || column == o.last || column + 1 == o.first || column - 1 == o.last))
      return false;
    if ((o.kind == 'T' || o.kind == 'H' || o.kind == 'W' || o.kind == 'V' || o.kind == 'Q') && column >= o.first &&
        column <= o.last)
      return false;
  }
  return true;
}

std::string box_columns(const std::vector<Item>& items, const Item& it) {
  std::ostringstream c;
  c << (it.box_left == it.first && free_column(items, it, it.box_left - 1) ? it.box_left - kBoxClearance : it.box_left)
    << " "
    << (it.box_right == it.last && free_column(items, it, it.box_right + 1) ? it.box_right + kBoxClearance
                                                                            : it.box_right);
  return c.str();
}

std::string drawing(const std::vector<Item>& items, const std::string& name) {
  std::ostringstream out;
  // A page of its own document; the print job joins the pages into one.
  out << "%!PS-Adobe-3.0\n%%Title: " << name << "\n%%BoundingBox: 0 0 612 792\n%%Pages: 1\n%%EndComments\n"
      << "%%BeginProlog\n"
      << "% Generated by buildtools/page_layout.cpp from data/print_pages; do not edit.\n"
      << shared_prolog() << "% The grid of 96 columns by 84 rows fills Letter inside margins of 0.4 in, less one line\n"
      << "% at the bottom that stays free for the page footer.\n"
      << "/CW " << kCellWidth << " def /RH " << kRowHeight << " def /X0 " << kMargin + kFramePad << " def /Y0 "
      << kGridTop << " def\n"
      << "/cx { 1 sub CW mul X0 add } bind def\n"
      // the frame's left and right lines, and a box's edges, which meet the frame at the first and last column
      << "/XL " << kMargin << " def /XR " << 612 - kMargin << " def\n"
      << "/lx { dup 1 le { pop XL } { cx } ifelse } bind def\n"
      << "/rx { dup 96 ge { pop XR } { 1 add cx } ifelse } bind def\n"
      << "/ry { 1 sub RH mul Y0 exch sub } bind def\n"
      << "/by { ry RH sub " << kBaseline << " add } bind def\n"
      << "/Courier /CourierCP437 cpfont /Helvetica-Bold /HelveticaBoldCP437 cpfont\n"
      << "/Lfont /HelveticaCP437 findfont " << kLabelSize << " scalefont def\n"
      << "/Hfont /HelveticaBoldCP437 findfont " << kLabelSize << " scalefont def\n"
      << "/Bfont /HelveticaBoldCP437 findfont " << kBarSize
      << " scalefont def\n"
      // c1 c2 r B: the box over columns c1-c2 of row r
      << "/B { ry /y exch def /c2 exch def /c1 exch def newpath c1 lx y moveto c2 rx y lineto\n"
      << "  c2 rx y RH sub lineto c1 lx y RH sub lineto closepath stroke } bind def\n"
      // (s) x w r F: text at x on the baseline of row r in the current font, narrowed to at most w
      << "/F { by /y exch def /w exch def /x exch def /s exch def\n"
      << "  gsave x y translate s stringwidth pop dup w gt { w exch div 1 scale } { pop } ifelse\n"
      << "  0 0 moveto s show grestore } bind def\n"
      // (s) c1 c2 r L: a label in columns c1-c2, clear of the lines and of the value after it
      << "/L { /r exch def /c2 exch def /c1 exch def Lfont setfont c1 cx " << kLabelPad << " add\n"
      << "  c2 c1 sub 1 add CW mul " << kLabelPad + kLabelGap
      << " sub r F } bind def\n"
      // (s) c1 c2 r LV: the label of a value, a little further from the value
      << "/LV { /r exch def /c2 exch def /c1 exch def Lfont setfont c1 cx " << kLabelPad << " add\n"
      << "  c2 c1 sub 1 add CW mul " << kLabelPad + kValueGap
      << " sub r F } bind def\n"
      // (s) c1 c2 r H: a bold heading centred over columns c1-c2
      << "/H { /r exch def /c2 exch def /c1 exch def /s exch def Hfont setfont\n"
      << "  /w c2 c1 sub 1 add CW mul def s stringwidth pop w 2 copy gt { exch pop } { pop } ifelse\n"
      << "  /t exch def s c1 cx w t sub 2 div add t r F } bind def\n"
      // c r Q: a check square round the mark printed in column c of row r
      << "/Q { by /y exch def cx CW 2 div add /x exch def newpath x 2.8 sub y 1.3 sub moveto 5.6 0 rlineto\n"
      << "  0 7.2 rlineto -5.6 0 rlineto closepath stroke } bind def\n"
      // (title) r S: a section bar over the whole row
      << "/S { /r exch def /s exch def gsave 0.85 setgray newpath XL r ry moveto XR r ry lineto\n"
      << "  XR r ry RH sub lineto XL r ry RH sub lineto closepath fill grestore 1 96 r B\n"
      << "  Bfont setfont s 1 cx " << kLabelPad
      << " add 60 CW mul r F } bind def\n"
      // (s) c r V: a fixed text in the value font at column c of row r
      << "/V { by /y exch def cx y moveto /CourierCP437 findfont " << kCourierSize
      << " scalefont setfont show } bind def\n"
      // (label) c1 c2 r W: a line to sign on, its label before it
      << "/W { /r exch def /c2 exch def /c1 exch def /s exch def s c1 c2 r L\n"
      << "  Lfont setfont newpath c1 cx " << kLabelPad + kLabelGap << " add s stringwidth pop add r by 1 sub moveto\n"
      << "  c2 rx r by 1 sub lineto stroke } bind def\n"
      // The photo pages place their frames in points, photo k of n under one another from row 8
      // down to a row above the frame's bottom line, smaller, their shape kept, when they do not
      // fit. n w h k Slot: the frame fx fy fw fh
      << "/Slot { /k exch def /fh exch def /fw exch def /n exch def /top 8 ry def /gap RH 2 mul def\n"
      << "  /room top 84 ry sub n 1 sub gap mul sub def n fh mul room gt\n"
      << "  { /fw fw room n div fh div mul def /fh room n div def } if\n"
      << "  /fx 1 cx 2 add def /fy top k 1 sub fh gap add mul sub fh sub def } bind def\n"
      << "/Frame { newpath fx fy fw fh rectstroke } bind def\n"
      // pw ph Fit: the unit square becomes a pw x ph picture centred in the frame, its aspect kept
      << "/Fit { /ph exch def /pw exch def /s fw 2 sub pw div fh 2 sub ph div 2 copy gt { exch } if pop def\n"
      << "  fx 1 add fw 2 sub pw s mul sub 2 div add fy 1 add fh 2 sub ph s mul sub 2 div add translate\n"
      << "  pw s mul ph s mul scale } bind def\n"
      // (text) Note: a line of text in the middle of the frame
      << "/Note { /s exch def /HelveticaCP437 findfont 9 scalefont setfont\n"
      << "  fx fw 2 div add s stringwidth pop 2 div sub fy fh 2 div add 3 sub moveto s show } bind def\n"
      // (text) i Caption: caption line i beside the frame, in a size that fits its 24 characters
      << "/Caption { /i exch def /s exch def /x fx fw add 5 add def\n"
      << "  /CourierCP437 findfont 97 cx x sub 14.4 div dup 9 gt { pop 9 } if scalefont setfont\n"
      << "  x fy fh add i RH mul sub 2 add moveto s show } bind def\n"
      // (text) c r TextAt: a caption line alone, in column c of row r
      << "/TextAt { by /y exch def cx /x exch def /s exch def /CourierCP437 findfont 9 scalefont setfont\n"
      << "  x y moveto s show } bind def\n"
      // (title) r Title: the title of a page, centred over the row
      << "/Title { by /y exch def /s exch def /HelveticaBoldCP437 findfont 12 scalefont setfont\n"
      << "  1 cx 97 cx add 2 div s stringwidth pop 2 div sub y moveto s show } bind def\n"
      // The page's rows follow its drawing, one a line, each after a "|" that
      // keeps it data, up to a line that starts with a form feed.
      << "/rowbuf 1024 string def\n"
      << "/readrows { /CourierCP437 findfont " << kCourierSize << " scalefont setfont /r 1 def\n"
      << "  { currentfile rowbuf readline not { pop exit } if\n"
      << "    dup length 0 gt { dup 0 get 12 eq { pop exit } if } if\n"
      << "    dup length 0 gt { dup 0 get 124 eq { dup length 1 sub 1 exch getinterval } if } if\n"
      << "    X0 r by moveto show /r r 1 add def } loop Footer showpage } bind def\n"
      << "%%EndProlog\n"
      << "%%Page: 1 1\n"
      << "0 setgray 0.3 setlinewidth\n"
      << "newpath XL 1 ry moveto XR 1 ry lineto XR 85 ry lineto XL 85 ry lineto closepath 0.8 setlinewidth "
         "stroke\n"
      << "0.3 setlinewidth\n";
  for (const Item& it : items) {
    const std::string pos = " " + std::to_string(it.row);
    switch (it.kind) {
      case 'S': out << ps_string(it.text) << pos << " S\n"; break;
      case 'T': out << ps_string(it.text) << " " << it.first << " " << it.last << pos << " L\n"; break;
      case 'H': out << ps_string(it.text) << " " << it.first << " " << it.last << pos << " H\n"; break;
      case 'G':
        out << it.first << " " << it.last << pos << " B\n";
        if (!it.text.empty()) out << ps_string(it.text) << " " << it.first << " " << it.label_end << pos << " L\n";
        break;
      case 'C': out << it.first << " " << it.last << pos << " B\n"; break;
      case 'Q': out << it.first << pos << " Q\n"; break;
      case 'V': out << ps_string(it.text) << " " << it.first << pos << " V\n"; break;
      case 'W': out << ps_string(it.text) << " " << it.first << " " << it.last << pos << " W\n"; break;
      case 'R':
        if (it.format == 1) break;  // drawn by the record it belongs to
        out << box_columns(items, it) << pos << " B\n";
        if (!it.text.empty()) out << ps_string(it.text) << " " << it.box_left << " " << it.label_end << pos << " LV\n";
        break;
      case 'K':
        out << it.first << pos << " Q\n";
        if (!it.text.empty()) out << ps_string(it.text) << " " << it.first + 1 << " " << it.box_right << pos << " L\n";
        break;
    }
  }
  out << "readrows\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: page_layout table OUTPUT.cpp PAGE.lay... | page_layout drawing OUTPUT.PS PAGE.lay\n";
    return 2;
  }
  const std::string kind = argv[1];
  std::vector<std::vector<Item>> pages;
  for (int i = 3; i < argc; ++i) {
    pages.emplace_back();
    if (!read_layout(argv[i], pages.back())) return 1;
  }
  if (kind == "table") return write_file(argv[2], table_source(pages)) ? 0 : 1;
  if (kind == "drawing" && pages.size() == 1) {
    std::string name = argv[2];
    name = name.substr(name.find_last_of('/') + 1);
    return write_file(argv[2], drawing(pages[0], name)) ? 0 : 1;
  }
  std::cerr << "page_layout: unknown kind " << kind << "\n";
  return 2;
}
