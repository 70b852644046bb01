#pragma once
// The directory arrays; read them through screen_directory.h.
#include <array>
#include <span>

#include "form/screen_directory.h"
#include "form/screen_records.h"

namespace form::data {

extern const std::array<ScreenEntry, kScreenCount> kScreens;
extern const std::array<std::span<const FieldRecord>, kTableCount> kFieldTables;

}  // namespace form::data
