/*
 * Reads a compressed picture file and turns its dimension records into rows of length, width and
 * label. read_picture takes the blocks in file order, decodes the layer table and keeps the raw
 * records until they yield enough rows. record_rows decodes one record against that table; it
 * serves both for this count and for callers that want the rows themselves, so the two agree. The
 * last two functions map a layer's print control and letter to what the form stores.
 */
#include "tools/sketch_picture.h"

#include <memory>

#include "codec/compressed_file.h"
#include "console/number_format.h"
#include "console/text_utils.h"

namespace tools {

namespace {

// Low byte first: bytes 10 27 00 00 (hex) give 10000. The caller must make sure that four bytes
// exist from `at`.
int32_t long_at(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

// The result is unsigned, 0 to 65535, which is why the marked kind is compared as 0xFFFE and not
// as -2.
int word_at(std::string_view b, size_t at) {
  return static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8);
}

constexpr int kImportKind = 3, kImportKindMarked = 0xFFFE;
constexpr size_t kKindAt = 0, kLengthAt = 26, kWidthAt = 30, kWeightsAt = 34, kTriangleAt = 82;
constexpr uint8_t kTwoDecimals = 0x20;

// Owns the codec state and the stream. The stream is closed before the state is ended, and copying
// is barred because two owners would close the same stream twice.
struct CfSession {
  CfSession() : cf(std::make_unique<codec::Cf>()) { codec::cfInit(*cf); }
  ~CfSession() {
    if (stream) codec::cfClose(stream);
    codec::cfTerm(*cf);
  }
  CfSession(const CfSession&) = delete;
  CfSession& operator=(const CfSession&) = delete;
  bool read(std::string& into, size_t size) {
    into.assign(size, '\0');
    // One item of the full size is requested, so a short read counts as failure.
    return codec::cfRead(into.data(), size, 1, stream) == 1;
  }
  std::unique_ptr<codec::Cf> cf;
  codec::CfStream* stream = nullptr;
};

}  // namespace

std::optional<Picture> read_picture(const console::Console& con, const std::string& host_file, int wanted_rows) {
  CfSession cf;
  cf.stream = codec::cfOpen(*cf.cf, host_file.c_str(), "rb");
  std::string header, layers, further;
  // The stream is read in sequence: the header and the further block are not used, but must be
  // consumed to reach the layers and the records. A failure here gives no picture at all, while a
  // failure at a record sets broken and keeps the records before it.
  if (!cf.stream || !cf.read(header, kPictureHeader) || !cf.read(layers, kLayers * kLayerEntry) ||
      !cf.read(further, kPictureFurther))
    return std::nullopt;
  Picture p;
  p.layers = layer_table(layers);
  int rows = 0;
  std::string record;
  for (size_t n = 0; n < kDimensionRecords && rows < wanted_rows; ++n) {
    if (!cf.read(record, kDimensionRecord)) {
      p.broken = true;
      break;
    }
    // Records that give no row are kept as well but do not count towards wanted_rows.
    rows += static_cast<int>(record_rows(con, p.layers, record).size());
    p.records.push_back(record);
  }
  return p;
}

LayerTable layer_table(std::string_view bytes) {
  LayerTable t;
  for (size_t j = 0; j < kLayers && (j + 1) * kLayerEntry <= bytes.size(); ++j) {
    const std::string_view e = bytes.substr(j * kLayerEntry, kLayerEntry);
    t[j].letter = e[0];
    t[j].print_control = static_cast<int16_t>(word_at(e, 27));
  }
  return t;
}

std::vector<AreaRow> record_rows(const console::Console& con, const LayerTable& layers, std::string_view r) {
  if (r.size() < kDimensionRecord) return {};
  const int kind = word_at(r, kKindAt);
  if (kind != kImportKind && kind != kImportKindMarked) return {};
  // Lengths, widths and weights are stored in hundredths: 1250 is 12.5.
  const double length = long_at(r, kLengthAt) / 100.0, width = long_at(r, kWidthAt) / 100.0;
  const bool triangle = word_at(r, kTriangleAt) == 1;
  std::vector<std::string> parts;
  // The weight for layer j lies at 34 + 4 * j, so layer 1 is at 38 and layer 10 at 74; entry 0 is
  // not looked at. Weight 0 leaves the layer out, 100 gives the bare letter, and 50 appends 0.5 as
  // a number.
  for (size_t j = 1; j <= 10; ++j) {
    const int32_t weight = long_at(r, kWeightsAt + 4 * j);
    if (weight == 0) continue;
    std::string part(1, layers[j].letter);
    if (weight != 100) part += console::skip_blanks(console::format_number(con, weight / 100.0, 12, kTwoDecimals, 0));
    if (triangle) part += "/T";
    parts.push_back(std::move(part));
  }
  std::string whole;
  for (const std::string& p : parts) whole += p;
  // If every weight is 0 the label is empty, and the record still gives one row with its length
  // and width.
  if (whole.size() <= kLabelWidth) return {{length, width, whole}};
  // Too long for one label: a row per layer, so that no area is lost.
  std::vector<AreaRow> rows;
  for (const std::string& p : parts) rows.push_back({length, width, p.substr(0, kLabelWidth)});
  return rows;
}

// Numbers outside 1 to 3, including 0 and negative ones, give D.
char print_control_letter(int control) {
  switch (control) {
    case 1: return 'I';
    case 2: return 'S';
    case 3: return 'L';
    default: return 'D';
  }
}

// The result is a field index in the table of N-1. Letters without a case of their own share field
// 92.
int category_field(char letter) {
  switch (letter) {
    case 'F': return 90;
    case 'S': return 91;
    case 'B': return 93;
    case 'G': return 94;
    case 'L': return 100;
    default: return 92;
  }
}

}  // namespace tools
