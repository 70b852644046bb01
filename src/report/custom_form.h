#pragma once
// The custom form file: turns the spare fields of section T into labelled
// fields of the user's choosing.
#include <string_view>

#include "console/console.h"
#include "form/form.h"
#include "platform/dosfs.h"

namespace report {

inline constexpr std::string_view kCustomFormFile = "1025.FRM";
inline constexpr std::string_view kCustomFormFallback = "CUSTOM.FRM";
inline constexpr size_t kCustomLineMax = 78;

// Applies one line of the file to field k (0-19) of section T.
void apply_custom_line(form::Form& form, int k, std::string_view line);

// Reads "1025.FRM", else "CUSTOM.FRM", from the current directory into section
// T; without either, section T stays as built. Returns whether a file was read.
bool load_custom_form(form::Form& form, const platform::DosFs& fs);

}  // namespace report
