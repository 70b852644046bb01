#pragma once
// The photo pages, printed after the addendum. Each page with a
// title, a caption or a photo follows its own settings: 1, 2 or 3 photos or
// Stationery (captions only), photos of 3.5 x 5.0 or 4.0 x 6.0 inches, the
// title at the top and each photo's 12 caption lines beside it. Photo k of
// page n is NAME-n-k.JPG, .JPEG or .PNG in pim_path, in any case.
#include <array>
#include <string>

#include "tamsu/print_context.h"

namespace tamsu {

inline constexpr int kPhotoPages = 3;
inline constexpr int kPhotosPerPage = 3;
inline constexpr int kCaptionLines = 12;

struct PhotoPage {
  int number = 0;  // 1-3: screen R-n
  std::string title;
  int photos = 1;  // 1-3 frames
  bool stationery = false;
  bool large = false;  // 4.0 x 6.0 rather than 3.5 x 5.0
  std::array<std::array<std::string, kCaptionLines>, kPhotosPerPage> captions;
  std::array<std::string, kPhotosPerPage> files;  // DOS paths of the photos found, empty when none
  std::array<std::string, kPhotosPerPage> names;  // as the messages say it: the name on disk, or NAME-n-k.JPG
};

// What screen R-n and pim_path say of photo page n.
PhotoPage photo_page(const PrintContext& ctx, int n);

// The page prints when it has a title, a caption or a photo.
bool has_content(const PhotoPage& page);

// The P command of the photo pages; false when the stop key ended it.
bool print_photo_pages(PrintContext& ctx, int extra_left);

}  // namespace tamsu
