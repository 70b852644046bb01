/*
 * Finds a field id in the fixed list by exact comparison.
 */
#include "form/addendum_fields.h"

namespace form {

int addendum_index(std::string_view id) {
  for (size_t i = 0; i < kAddendumFields.size(); ++i)
    if (kAddendumFields[i] == id) return static_cast<int>(i);
  return -1;
}

}  // namespace form
