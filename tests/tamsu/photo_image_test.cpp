// Photo files as PostScript: a JPEG is passed whole with its size read from
// its frame header, a PNG decoded; a file that is neither, or is damaged,
// says why and is never trusted.
#include "tamsu/pages/photo_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

using namespace tamsu;

namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += static_cast<char>(c);
  return s;
}

// SOI, a baseline frame header of w x h with n components, EOI.
std::string jpeg(int marker, int w, int h, int n) {
  std::string s = bytes({0xFF, 0xD8, 0xFF, marker, 0x00, 8 + 3 * n, 8, h >> 8, h & 255, w >> 8, w & 255, n});
  for (int i = 0; i < n; ++i) s += bytes({i + 1, 0x11, 0});
  return s + bytes({0xFF, 0xD9});
}

std::string png(int w, int h) {
  std::vector<unsigned char> rgb(static_cast<size_t>(w * h * 3), 200);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr);
  std::string out(size, '\0');
  png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr);
  return out;
}

}  // namespace

TEST(PhotoImage, SizesAndReasons) {
  struct Case {
    const char* what;
    PhotoRead read;
    int width, height;
    const char* paint_or_why;
  } cases[] = {
      {"a baseline JPEG", read_jpeg(jpeg(0xC0, 640, 480, 3)), 640, 480, "/DeviceRGB setcolorspace"},
      {"a progressive grey JPEG", read_jpeg(jpeg(0xC2, 10, 20, 1)), 10, 20, "/DCTDecode filter"},
      {"a PNG", read_png(png(30, 20)), 30, 20, "/FlateDecode filter"},
      {"not a JPEG", read_jpeg("GIF89a"), 0, 0, "not a JPEG file"},
      {"a segment longer than the file", read_jpeg(bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x7F, 0xFF, 0})), 0, 0,
       "damaged JPEG file"},
      {"arithmetic coding", read_jpeg(jpeg(0xC9, 8, 8, 3)), 0, 0, "unsupported JPEG coding"},
      {"more pixels than a camera gives", read_jpeg(jpeg(0xC0, 65535, 65535, 3)), 0, 0, "too many pixels"},
      {"not a PNG", read_png("\x89PNG but not really"), 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.width == 0) {
      EXPECT_FALSE(c.read.image);
      EXPECT_NE(c.read.why.find(c.paint_or_why), std::string::npos) << c.read.why;
      EXPECT_FALSE(c.read.why.empty());
      continue;
    }
    ASSERT_TRUE(c.read.image) << c.read.why;
    EXPECT_EQ(c.read.image->width, c.width);
    EXPECT_EQ(c.read.image->height, c.height);
    EXPECT_NE(c.read.image->paint.find(c.paint_or_why), std::string::npos);
    // The data is hex up to its end marker, and the filter is drained after the image.
    EXPECT_NE(c.read.image->paint.find("{ image PhotoData flushfile } exec\n"), std::string::npos);
    EXPECT_EQ(c.read.image->paint.substr(c.read.image->paint.size() - 2), ">\n");
  }
}
