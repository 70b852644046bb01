/*
 * Prints up to three photo pages from the fields of the R-n screens and the picture files found
 * for the report. photo_page gathers title, captions, files and layout into a PhotoPage, and a
 * page without content is passed over. On a PostScript job drawn turns it into calls such as
 * Frame, Fit and Caption, with the picture data inline, and print_attached_page sends it;
 * otherwise print_as_text writes the title, photo names and captions as plain lines.
 */
#include "tamsu/pages/photo_pages.h"

#include <algorithm>

#include "console/text_utils.h"
#include "platform/dosfs.h"
#include "runtime/paths.h"
#include "tamsu/pages/attached_page.h"
#include "tamsu/pages/photo_image.h"
#include "tamsu/pages/postscript_string.h"

namespace tamsu {

namespace {

// Fields of screen R-n: the title, four layout boxes, two size boxes, then
// twelve caption lines per photo.
constexpr int kTitleField = 1, kLayoutField = 2, kSizeField = 6, kFirstCaptionField = 8;
// Tried in this order, so a .JPG wins over a .PNG of the same stem; the first also serves in the
// name shown when no file is found.
constexpr const char* kExtensions[] = {".JPG", ".JPEG", ".PNG"};

// The photos are placed in points; captions alone and the title on the grid's rows.
constexpr int kPointsPerInch = 72;
constexpr int kFrameColumn = 2, kFirstPhotoRow = 8, kGapRows = 2;

std::string field(const PrintContext& ctx, int page, int number) {
  std::string text(
      console::skip_blanks(ctx.values.get_by_id("R-" + std::to_string(page) + "-" + std::to_string(number))));
  console::trim_right(text);
  return text;
}

bool marked(const PrintContext& ctx, int page, int number) { return !field(ctx, page, number).empty(); }

// The messages name a photo as the disk holds it ("smith-1-2.png"), which the
// case-blind lookup would otherwise spell as asked for.
std::string name_on_disk(const platform::DosFs& fs, const std::string& dos_path) {
  // Without a host path the DOS path is used; without a separator find_last_of gives npos, and
  // adding 1 wraps to 0, keeping the whole string.
  const std::string host = fs.host_path(dos_path).value_or(dos_path);
  return host.substr(host.find_last_of("/\\:") + 1);
}

std::string report_base(const PrintContext& ctx) { return ctx.report_name.substr(0, ctx.report_name.find('.')); }

// Caption lines of a photo, beside its frame.
std::string captions_beside(const std::array<std::string, kCaptionLines>& lines) {
  std::string out;
  for (int i = 0; i < kCaptionLines; ++i)
    if (!lines[static_cast<size_t>(i)].empty())
      out += ps_string(lines[static_cast<size_t>(i)]) + " " + std::to_string(i + 1) + " Caption\n";
  return out;
}

std::string photo_in(const PrintContext& ctx, const PhotoPage& page, int k) {
  const size_t slot = static_cast<size_t>(k);
  const std::string& path = page.files[slot];
  // In points, 6 x 4 inches give 432 x 288 and 5 x 3.5 give 360 x 252. The 7 is multiplied before
  // halving, as 7 / 2 in integers would lose the half inch.
  const int width = (page.large ? 6 * kPointsPerInch : 5 * kPointsPerInch);
  const int height = (page.large ? 4 * kPointsPerInch : 7 * kPointsPerInch / 2);
  std::string out = std::to_string(page.photos) + " " + std::to_string(width) + " " + std::to_string(height) + " " +
                    std::to_string(k + 1) + " Slot Frame\n";
  // The frame is already in out, so a missing or unreadable photo still gets its frame, followed
  // by a note instead of the picture.
  if (path.empty()) return out + ps_string("No photo: " + page.names[slot]) + " Note\n";
  const auto bytes = platform::read_whole_file(ctx.program.fs, path);
  PhotoRead read{std::nullopt, "the file cannot be read"};
  if (bytes) {
    const std::string ext = console::upper_text(path.substr(path.find_last_of('.')));
    read = ext == ".PNG" ? read_png(*bytes) : read_jpeg(*bytes);
  }
  if (!read.image) return out + ps_string("Cannot read " + page.names[slot] + ": " + read.why) + " Note\n";
  return out + "gsave " + std::to_string(read.image->width) + " " + std::to_string(read.image->height) + " Fit\n" +
         read.image->paint + "grestore\n";
}

std::string drawn(const PrintContext& ctx, const PhotoPage& page) {
  std::string out;
  const int title_row = first_free_row(kPhotoHeadMap);
  if (!page.title.empty()) out += ps_string(page.title) + " " + std::to_string(title_row) + " Title\n";
  if (page.stationery) {
    for (int k = 0; k < kPhotosPerPage; ++k)
      for (int i = 0; i < kCaptionLines; ++i) {
        const std::string& line = page.captions[static_cast<size_t>(k)][static_cast<size_t>(i)];
        if (line.empty()) continue;
        const int row = kFirstPhotoRow + k * (kCaptionLines + kGapRows) + i;
        out += ps_string(line) + " " + std::to_string(kFrameColumn) + " " + std::to_string(row) + " TextAt\n";
      }
    return out;
  }
  for (int k = 0; k < page.photos; ++k) {
    out += photo_in(ctx, page, k);
    out += captions_beside(page.captions[static_cast<size_t>(k)]);
  }
  return out;
}

void print_as_text(PrintContext& ctx, const PhotoPage& page) {
  print_text_line(ctx, "Photo page " + std::to_string(page.number) + (page.title.empty() ? "" : ": " + page.title));
  for (int k = 0; k < (page.stationery ? kPhotosPerPage : page.photos); ++k) {
    print_text_line(
        ctx, "Photo " + std::to_string(k + 1) + (page.stationery ? "" : ": " + page.names[static_cast<size_t>(k)]));
    for (const std::string& line : page.captions[static_cast<size_t>(k)])
      if (!line.empty()) print_text_line(ctx, "  " + line);
  }
  print_text_line(ctx, "");
}

}  // namespace

PhotoPage photo_page(const PrintContext& ctx, int n) {
  PhotoPage page;
  page.number = n;
  page.title = field(ctx, n, kTitleField);
  // Captions lie photo after photo: k = 1, i = 0 is field 20, and the last, k = 2, i = 11, is
  // field 43.
  for (int k = 0; k < kPhotosPerPage; ++k)
    for (int i = 0; i < kCaptionLines; ++i)
      page.captions[static_cast<size_t>(k)][static_cast<size_t>(i)] =
          field(ctx, n, kFirstCaptionField + k * kCaptionLines + i);
  const std::string base = report_base(ctx);
  int found = 0;
  for (int k = 0; k < kPhotosPerPage; ++k) {
    const std::string stem = base + "-" + std::to_string(n) + "-" + std::to_string(k + 1);
    page.names[static_cast<size_t>(k)] = stem + kExtensions[0];
    for (const char* ext : kExtensions) {
      const auto path = frame::make_path(ctx.program.settings(), ctx.program.fs, platform::PathSlot::pim, stem + ext);
      if (path && ctx.program.fs.exists(*path)) {
        page.files[static_cast<size_t>(k)] = *path;
        page.names[static_cast<size_t>(k)] = name_on_disk(ctx.program.fs, *path);
        ++found;
        break;
      }
    }
  }
  page.stationery = marked(ctx, n, kLayoutField + 3);
  // One frame per file found, and at least one, unless a layout box says otherwise; the first
  // marked box wins.
  page.photos = std::max(1, found);
  for (int box = 0; box < 3; ++box)
    if (marked(ctx, n, kLayoutField + box)) {
      page.photos = box + 1;
      break;
    }
  // The second size box counts only while the first is empty, so the small size is used when
  // neither or both are marked.
  page.large = marked(ctx, n, kSizeField + 1) && !marked(ctx, n, kSizeField);
  return page;
}

bool has_content(const PhotoPage& page) {
  if (!page.title.empty()) return true;
  for (const auto& lines : page.captions)
    for (const std::string& line : lines)
      if (!line.empty()) return true;
  for (const std::string& file : page.files)
    if (!file.empty()) return true;
  return false;
}

bool print_photo_pages(PrintContext& ctx, int extra_left) {
  for (int n = 1; n <= kPhotoPages; ++n) {
    const PhotoPage page = photo_page(ctx, n);
    if (!has_content(page)) continue;
    if (!ctx.hooks.port->postscript_job()) {
      print_as_text(ctx, page);
      continue;
    }
    AttachedPage attached = attached_page(ctx, kPhotoHeadMap);
    attached.drawn = drawn(ctx, page);
    // A stopped page gives up the photo pages after it too.
    if (!print_attached_page(ctx, attached, extra_left)) return false;
  }
  return true;
}

}  // namespace tamsu
