#pragma once
// The printer configuration file (PCD): five configurations, the starting
// settings with their locks, up to ten printers and the name lists.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tamsu/output/printer_port.h"
#include "tamsu/pak/pak_loader.h"
#include "tamsu/print_state.h"
#include "tamsu/queue/stateline.h"

namespace tamsu {

inline constexpr std::string_view kPcdName = "vurl.pcd";
inline constexpr int kConfigs = 5;
inline constexpr int kMaxPrinters = 10;
inline constexpr int kMaxNames = 14;
inline constexpr int kMaxPapers = 99;

struct PrinterConfig {
  int printer = 0, feed = 0, paper = 0, kind = 0;
  std::string name, device;  // from the printer's section
};

struct PcdSettings {
  char stage_f = 'F', default_copies = '1', copies_f = 'N', queue_f = 'F', order_f = 'N', spawn_f = 'F';
};

struct PcdHeader {
  std::array<PrinterConfig, kConfigs> pconfig{};  // configurations 1-5 at 0-4
  int configs_in_use = 0;
  PcdSettings settings;
  std::vector<std::string> kinds, spare, feeds, papers;
  int printers = 0;
  const PrinterConfig& config(int n) const { return pconfig[static_cast<size_t>(n - 1)]; }
};

enum PrinterSlot {
  start_cmd,
  end_cmd,
  spare_cmd1,
  spare_cmd2,
  cr_cmd,
  lf_cmd,
  stop_cmd,
  pos_start_cmd,
  pos_mark_cmd,
  pos_end_cmd,
  pos_step_cmd,
  kPrinterSlots
};

struct PrinterDef {
  int number = 0;
  std::string name, device;
  std::array<PakCommand, kPrinterSlots> commands{};
  int check_char = 0, left_offset = 0, print_mode = 0, spare_number = 0;
};

Parsed<PcdHeader> read_pcd_header(std::string_view bytes);
// Printer section n (1-10). A number outside 1-10 is the fault
// "loadpt() Bad config table value? location=%d".
Parsed<PrinterDef> loadpt(std::string_view bytes, int n, int kinds, int feeds);

// Puts the PCD's starting settings into st.
void apply_pcd_settings(const PcdSettings& s, PrintState& st);

// What config_ok needs besides the state: the printer, and a way to make a
// printer current (loadpt on the installation's PCD).
struct ConfigSwitch {
  PrinterPort& port;
  const PrinterDef& printer;  // the current printer, replaced by load_printer
  std::function<Fault(int printer)> load_printer;
};

// Makes the current configuration fit the block's paper (draft or final by
// stage), switching printers with their end and start commands around it.
Fault config_ok(PrintState& st, const PcdHeader& pcd, const PakBlock& block, ConfigSwitch& sw);

// action 2: remember order_f; 1: restore it; 0: take the page order of a
// page-mode printer's pos_mark_cmd. True when order_f changed.
bool printer_order(PrintState& st, const PrinterDef& printer, int action, char& remembered);

}  // namespace tamsu
