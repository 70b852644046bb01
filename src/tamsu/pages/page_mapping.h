#pragma once
// Laying the values of one form page into the page image.
#include <optional>
#include <span>
#include <string>

#include "tamsu/pages/formatit.h"
#include "tamsu/pages/page_image.h"
#include "tamsu/pages/page_maps.h"

namespace tamsu {

struct MapResult {
  std::string warning;  // "mappage() page[%d] not defined"
  std::string fatal;    // a record outside the image: the program must end
  bool ok() const { return warning.empty() && fatal.empty(); }
};

// Lays page p (1-20) through its built-in map; a page without a map stays blank.
MapResult mappage(PageImage& image, const MapContext& ctx, int page);
// The same through any map (tests give their own).
MapResult mappage(PageImage& image, const MapContext& ctx, int page, std::span<const FField> map);

// Formats record i of the map and places it, flowing it over the continuation
// records after it. The fatal message when a record lies outside the image.
std::optional<std::string> map_record(PageImage& image, const MapContext& ctx, std::span<const FField> map, size_t i);

}  // namespace tamsu
