#pragma once
// The section editor's own state and the pieces its files share: the window,
// the cursor in the pool, the marked block.
#include <string>

#include "text/addendum_reflow.h"
#include "text/addendum_writer.h"

namespace text {

inline constexpr int kWindowTop = 12, kRulerRow = 13, kFirstTextRow = 14, kTextRows = 10, kWindowBottom = 24;
inline constexpr std::string_view kAddendumTitle = " ADDENDUM ";
inline constexpr std::string_view kReturnText = " <F3>,<ESC> RETURN TO FORM ";
inline constexpr int kBorderColour = 1, kInsideColour = 6, kLineColour = 7, kBlockColour = 5;
inline constexpr int kMarginCol = 79;

enum class BlockState { none, begun, shown };

struct Place {
  int line = -1;
  int col = 0;
};

struct SectionEditor {
  SectionEditor(AddendumWriter& writer, int s) : w(writer), section(s) {}

  AddendumWriter& w;
  int section;
  int line = -1;  // the current line
  int col = 0;    // the cursor column
  int top = 0;    // the place in the section of the window's first row
  BlockState block = BlockState::none;
  Place begin, end;
  bool done = false;

  AddendumPool& pool() { return w.addendum.pool; }
  AddendumLine& cur() { return pool().line(line); }
  console::Console& con() { return w.con; }
};

// --- addendum_editor.cpp
// The place of a line in its section (0 for the head), -1 when not in it.
int ordinal_of(const AddendumPool& pool, int section, int line);
int line_at(const AddendumPool& pool, int section, int ordinal);
void draw_window(SectionEditor& e);
// The ruler in effect for the line: the nearest ruler line above it.
std::string ruler_for(const AddendumPool& pool, int line);
void set_line(SectionEditor& e, int line, int col);
// Refills from the current line to the end of its paragraph; the cursor stays
// on the same text where it can.
void refill_paragraph(SectionEditor& e);

// --- addendum_lines.cpp: the keys that change lines.
void split_line(SectionEditor& e);
void delete_forward(SectionEditor& e, bool at_end);
void delete_line(SectionEditor& e);
void tab_to_stop(SectionEditor& e);
void insert_ruler(SectionEditor& e);
void toggle_paragraph_flag(SectionEditor& e, uint8_t flag);
void zap_section(SectionEditor& e);
void after_full_line(SectionEditor& e);
// The first and last line of the paragraph that holds `line`.
Place paragraph_first(const AddendumPool& pool, int line);
int paragraph_last(const AddendumPool& pool, int line);

// --- addendum_blocks.cpp: Ctrl-K and the block marking.
void block_command(SectionEditor& e);
// The block in text order; false when not both ends are set.
bool block_range(SectionEditor& e, Place& from, Place& to);
bool in_block(SectionEditor& e, int line, int col);
BlockEnds block_ends(const SectionEditor& e);
void keep_block_ends(SectionEditor& e, const BlockEnds& ends);

// --- addendum_documents.cpp: F6 and Shift-F6.
void insert_documents(SectionEditor& e, bool scraps);
// Puts the text in at the cursor: the rest of the line moves to a new line,
// the text fills lines up to 77 columns, and the paragraph is refilled.
// False when the pool ran out (what was placed stays).
bool insert_text(SectionEditor& e, std::string_view text);

}  // namespace text
