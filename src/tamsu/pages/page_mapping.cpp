/*
 * Turns a page map and the report's values into rows of text on the image. mappage clears the
 * image, walks the records up to the end record and gives those that start a value to map_record,
 * which fetches, formats and places it, splitting long text over the continuation records that
 * follow. A fatal message from placing stops the walk; line ends are put in whatever the outcome.
 */
#include "tamsu/pages/page_mapping.h"

#include "form/screen_directory.h"

namespace tamsu {
namespace {

bool numeric_type(int type) { return type == 5 || type == 6 || type == 9 || type == 13; }

bool continues(std::span<const FField> map, size_t i) {
  return i + 1 < map.size() && map[i + 1].format == kFormatContinuation;
}

}  // namespace

std::optional<std::string> map_record(PageImage& image, const MapContext& ctx, std::span<const FField> map, size_t i) {
  const FField& rec = map[i];
  const form::FieldRecord* field = nullptr;
  if (auto ref = form::field_at(rec.field)) field = ctx.values.form().field(*ref);
  if (!field) return std::nullopt;
  std::string text = ctx.values.get(rec.field);
  if (numeric_type(field->type())) {
    // Numeric types pass through formats 13 and 12, in that order, before the record's own format,
    // which works on their result.
    text = formatit(ctx, text, 13, *field, rec.width());
    text = formatit(ctx, text, 12, *field, rec.width());
  }
  if (rec.format != kFormatUnchanged) text = formatit(ctx, text, rec.format, *field, rec.width());

  if (!continues(map, i)) return mapstring(image, rec.row, rec.scol, text, rec.width());

  // Flow the text over this record and its continuations, breaking at a blank or after a hyphen.
  std::string_view rest = text;
  size_t k = i;
  while (true) {
    const FField& cur = map[k];
    const size_t width = static_cast<size_t>(cur.width());
    if (rest.size() <= width || !continues(map, k)) {
      // The last record takes what fits its width; text beyond that is dropped.
      return mapstring(image, cur.row, cur.scol, rest.substr(0, std::min(rest.size(), width)), cur.width());
    }
    size_t cut = width;
    if (rest[cut] != ' ') {
      // Width 10 and "three bedroom house": rest[10] is 'o', back stops at 6 just after the blank,
      // so cut is 5 and "bedroom house" moves on. With no break point back reaches 0 and the word
      // is cut at the full width.
      size_t back = cut;
      while (back > 0 && rest[back - 1] != ' ' && rest[back - 1] != '-') --back;
      if (back > 0) cut = rest[back - 1] == '-' ? back : back - 1;
    }
    if (auto fatal = mapstring(image, cur.row, cur.scol, rest.substr(0, cut), cur.width())) return fatal;
    rest.remove_prefix(cut);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    ++k;
  }
}

MapResult mappage(PageImage& image, const MapContext& ctx, int page, std::span<const FField> map) {
  MapResult result;
  image.page = page;
  image.clear();
  if (page < 1 || page > kMaxPages || map.empty()) {
    result.warning = "mappage() page[" + std::to_string(page) + "] not defined";
  } else {
    for (size_t i = 0; i < map.size() && map[i].format != kEndOfMap; ++i) {
      // Continuations are filled by the record that starts their text.
      if (map[i].format == kFormatSkipped || map[i].format == kFormatContinuation) continue;
      if (auto fatal = map_record(image, ctx, map, i)) {
        result.fatal = *fatal;
        break;
      }
    }
  }
  image.put_line_ends();
  return result;
}

MapResult mappage(PageImage& image, const MapContext& ctx, int page) {
  return mappage(image, ctx, page, page >= 1 && page <= kMaxPages ? builtin_page_map(page) : std::span<const FField>{});
}

}  // namespace tamsu
