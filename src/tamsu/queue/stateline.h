#pragma once
// The stateline: the printable job state of at most 74 characters that TAMSU
// carries on its command line and in the report header. Pure text in, text out.
#include <optional>
#include <string>
#include <string_view>

#include "tamsu/fault.h"
#include "tamsu/print_state.h"

namespace tamsu {

inline constexpr size_t kStatelineMax = 74;
inline constexpr std::string_view kStatelineVersion = "4";

// The default statelines of queue entries and headless runs: item letter,
// copies digit, and the configuration the job starts on (1-9).
std::string default_stateline(char function, char item, char copies, int config = 1);

// Two upper-case hex digits; a value outside 0-255 is the fault "to_hex()".
Fault to_hex(int value, std::string& out);

// A configuration picked for the run, written into a stateline so that the
// job it resumes prints there: cur_config, and configuration checking off.
// Nothing changes in a stateline without its second "~" part.
void pick_stateline_config(std::string& s, int config);

Fault ck_stateline(std::string_view s);

// The menu keys between the first and second "~" (checked first).
Fault stateline_menu_keys(std::string_view s, std::string& keys);

// Parses a checked stateline into st. Every value is range-checked before it
// is stored; `configs` is the number of printer configurations in use.
// Nothing in st changes on a fault.
Fault get_stateline_data(std::string_view s, int configs, PrintState& st);

// Fills st.stateline from st with the function letter; ends with ck_stateline.
Fault build_stateline(PrintState& st, char function);

}  // namespace tamsu
