#pragma once
// Posting a comparable into a report's grid: the claim, the column's fields,
// the grid's calculations on that column, and the save through the one
// report writer, the previous file kept as the backup.
#include <optional>
#include <string>

#include "comps/grid_column.h"
#include "comps/sale_record.h"
#include "console/console.h"
#include "platform/dosfs.h"

namespace comps {

struct PostTarget {
  std::string report;  // base name
  std::string path;    // DOS path of the report file
  GridColumn column;
};

// What the column holds now, as one line ("123 MAIN ST"), empty when the
// column is empty; nullopt with the reason when the report cannot be read.
std::optional<std::string> column_holder(const platform::DosFs& fs, const PostTarget& t, std::string& why);

enum class PostStatus { posted, in_use, unreadable, not_written };
struct PostOutcome {
  PostStatus status = PostStatus::not_written;
  std::string message;
};

// The console gives the calculations their settings; nothing is drawn.
PostOutcome post_sale(console::Console& con, const platform::DosFs& fs, const PostTarget& t, const SaleRecord& sale);

}  // namespace comps
