/*
 * Converts JPEG and PNG bytes into PostScript that paints the picture. read_jpeg walks the segment
 * headers only for size and colours and embeds the file unchanged, whereas read_png has libpng
 * decode to RGB and compresses the pixels again with zlib. Both end in paint, which puts the data
 * as hex right behind the operators that read it. A failure comes back as an empty image with the
 * reason in why.
 */
#include "tamsu/pages/photo_image.h"

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace tamsu {

namespace {

// More pixels than any camera gives is a damaged or hostile file.
constexpr uint64_t kMaxPixels = 60'000'000;

// Writes two digits per byte with a line break after every 64 bytes; the final > is the end marker
// ASCIIHexDecode looks for.
std::string hex_lines(std::string_view data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(data.size() * 2 + data.size() / 32 + 2);
  for (size_t i = 0; i < data.size(); ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
    if (i % 64 == 63) out += '\n';
  }
  return out + ">\n";
}

// The data is read through a hex filter that is drained after the image, so
// the job goes on right after its end marker whatever the decoder left.
std::string paint(int width, int height, std::string_view colours, std::string_view decode, std::string_view filter,
                  std::string_view data) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  // The braces make the interpreter read the whole procedure before it runs, so image starts
  // reading the job just behind exec. The matrix has a negative height because image rows run
  // downwards while the unit square's y runs up.
  return "/" + std::string(colours) +
         " setcolorspace /PhotoData currentfile /ASCIIHexDecode filter def\n"
         "<< /ImageType 1 /Width " +
         w + " /Height " + h + " /BitsPerComponent 8 /Decode [" + std::string(decode) + "] /ImageMatrix [" + w +
         " 0 0 -" + h + " 0 " + h + "] /DataSource PhotoData /" + std::string(filter) +
         " filter >> { image PhotoData flushfile } exec\n" + hex_lines(data);
}

int word(std::string_view b, size_t at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

}  // namespace

PhotoRead read_jpeg(std::string_view b) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
    return {std::nullopt, "not a JPEG file"};
  bool adobe = false;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return {std::nullopt, "damaged JPEG file"};
    const int marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // A segment's length counts its own two bytes but not the marker's, so length 16 at offset 2
    // puts the next marker at 2 + 2 + 16 = 20.
    const size_t length = static_cast<size_t>(word(b, at + 2));
    if (length < 2 || at + 2 + length > b.size()) return {std::nullopt, "damaged JPEG file"};
    if (marker == 0xEE && length >= 7 && b.substr(at + 4, 5) == "Adobe") adobe = true;
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      // A length of 8 reaches up to b[at + 9], the component count, which is the furthest byte
      // read below.
      if (length < 8) return {std::nullopt, "damaged JPEG file"};
      const int bits = static_cast<unsigned char>(b[at + 4]);
      const int height = word(b, at + 5), width = word(b, at + 7);
      const int components = static_cast<unsigned char>(b[at + 9]);
      if (bits != 8 || width == 0 || height == 0) return {std::nullopt, "unsupported JPEG file"};
      if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels)
        return {std::nullopt, "too many pixels"};
      // Adobe's CMYK JPEGs store their inks inverted.
      const char* colours = components == 1 ? "DeviceGray" : components == 3 ? "DeviceRGB" : "DeviceCMYK";
      const char* decode = components == 1   ? "0 1"
                           : components == 3 ? "0 1 0 1 0 1"
                           : adobe           ? "1 0 1 0 1 0 1 0"
                                             : "0 1 0 1 0 1 0 1";
      if (components != 1 && components != 3 && components != 4) return {std::nullopt, "unsupported JPEG colours"};
      return {PhotoImage{width, height, paint(width, height, colours, decode, "DCTDecode", b)}, ""};
    }
    // These are the other frame types, such as lossless and arithmetic coding; C4, C8 and CC lie
    // in the range but do not start a frame.
    if (marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return {std::nullopt, "unsupported JPEG coding"};
    at += 2 + length;
  }
  return {std::nullopt, "damaged JPEG file"};
}

PhotoRead read_png(std::string_view b) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, b.data(), b.size())) return {std::nullopt, png.message};
  if (static_cast<uint64_t>(png.width) * png.height > kMaxPixels) {
    png_image_free(&png);
    return {std::nullopt, "too many pixels"};
  }
  // Three bytes per pixel whatever the file holds; it must be set before PNG_IMAGE_SIZE, which
  // works from it.
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
  // Transparent parts show the paper.
  const png_color white{255, 255, 255};
  // A row stride of 0 packs the rows without padding, as the PostScript image expects of 8-bit
  // RGB.
  if (!png_image_finish_read(&png, &white, pixels.data(), 0, nullptr)) {
    const std::string why = png.message;
    png_image_free(&png);
    return {std::nullopt, why};
  }
  // compressBound gives the worst-case size; compress2 then replaces packed_size with the bytes
  // written, and the resize below cuts the string to it.
  uLongf packed_size = compressBound(static_cast<uLong>(pixels.size()));
  std::string packed(packed_size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, pixels.data(), static_cast<uLong>(pixels.size()),
                Z_BEST_SPEED) != Z_OK)
    return {std::nullopt, "out of memory"};
  packed.resize(packed_size);
  const int width = static_cast<int>(png.width), height = static_cast<int>(png.height);
  return {PhotoImage{width, height, paint(width, height, "DeviceRGB", "0 1 0 1 0 1", "FlateDecode", packed)}, ""};
}

}  // namespace tamsu
