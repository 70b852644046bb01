#pragma once
// A photo file as PostScript that paints it into the unit square. A JPEG is
// passed as it is, for DCTDecode; a PNG is decoded with libpng and passed as
// Flate-compressed RGB. Neither trusts a size it reads from the file.
#include <optional>
#include <string>
#include <string_view>

namespace tamsu {

struct PhotoImage {
  int width = 0;  // pixels
  int height = 0;
  std::string paint;  // paints the unit square; its data follows in the job
};

struct PhotoRead {
  std::optional<PhotoImage> image;
  std::string why;  // when it could not be read: "not a JPEG file"
};

PhotoRead read_jpeg(std::string_view bytes);
PhotoRead read_png(std::string_view bytes);

}  // namespace tamsu
