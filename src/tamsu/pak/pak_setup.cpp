/*
 * Prepares the printing of one report and loads its PCD, PAK and printer data into the shared
 * PrintContext. p_init must come first: it clears the context, reads the PCD header, sets the
 * print state and starting configuration, and then looks up the menu items, which depend on all of
 * these. load_pak_file and load_printer later check modifiers against the list counts p_init
 * stored. replace_values gathers token values from the context as it stands at the call. The code
 * relies on error and parse_error not returning, since it uses the results right after them.
 */
#include "tamsu/pak/pak_setup.h"

#include <array>
#include <cstdio>
#include <memory>

#include "platform/dosfs.h"
#include "platform/drive_environment.h"
#include "report/report_file.h"
#include "runtime/paths.h"
#include "tamsu/menus/messages.h"
#include "tamsu/pages/field_export.h"
#include "tamsu/pages/photo_tokens.h"

namespace tamsu {

namespace {

// Each report starts on configuration 1, or on the one the installation
// names (kedge init names the PDF printer where there is no spooler).
int starting_configuration(const frame::Program& program, int configs_in_use) {
  const auto table = program.table(platform::kPrintEnv);
  const auto it = table.find("configuration");
  // The entry must be a single character. "3" gives 3 when at least three configurations are in
  // use; a missing, longer or out of range entry gives 1.
  const int n = it == table.end() || it->second.size() != 1 ? 1 : it->second[0] - '0';
  return n >= 1 && n <= configs_in_use ? n : 1;
}

using platform::PathSlot;

std::string dir_text(const PrintContext& ctx, PathSlot slot) {
  return frame::make_path(ctx.program.settings(), ctx.program.fs, slot, "").value_or("");
}

// The title and printer match of one PAK, or false when the file is absent.
bool look_up_item(PrintContext& ctx, PakItem& item, const std::string& path) {
  // pak_file_path returns an empty path when none can be formed, and that counts as an absent
  // file. On false the item is left untouched, which lets find_items try one name after another on
  // the same slot.
  if (path.empty()) return false;
  std::optional<std::string> bytes = platform::read_whole_file(ctx.program.fs, path);
  if (!bytes) return false;
  Parsed<PakTitle> t =
      read_pak_title(*bytes, static_cast<int>(ctx.pcd.kinds.size()), static_cast<int>(ctx.pcd.feeds.size()));
  // A file that is there but does not parse is fatal; it does not fall through to the next name.
  if (t.error) parse_error(ctx, *t.error, path);
  item.title = t.value->title;
  item.path = path;
  item.enabled = true;
  // If no configuration has the paper this value stays, and the item is still enabled.
  item.printer_match = kNoMatch;
  // The configuration each report starts on comes first when it has the
  // paper; otherwise the first that has it (with the default start, 1, the
  // same thing).
  const int start = ctx.st.cur_config;
  if (start >= 1 && start <= ctx.pcd.configs_in_use && ctx.pcd.config(start).paper == t.value->first_final_ptype)
    item.printer_match = start;
  for (int n = 1; n <= ctx.pcd.configs_in_use && item.printer_match == kNoMatch; ++n)
    if (ctx.pcd.config(n).paper == t.value->first_final_ptype) item.printer_match = n;
  return true;
}

void page_menu_item(PakItem& item, const char* title) { item = {title, "", true, kPageMenuItem}; }

void find_items(PrintContext& ctx) {
  const std::string base(kFormBase);
  auto named = [&](char letter) { return pak_file_path(ctx, base + "-" + letter + ".PAK"); };
  auto& items = ctx.items;
  if (!look_up_item(ctx, items[0], named('A')) && !look_up_item(ctx, items[0], pak_file_path(ctx, base + "0.PAK")))
    parse_error(ctx, {ParseCode::no_find_a, 0}, named('A'));
  if (!look_up_item(ctx, items[1], named('B'))) page_menu_item(items[1], "Single page menu for above item A.");
  Replaced client = replace("&CLIENT&.PAK", replace_values(ctx), 0, 0);
  // The client's name follows the base without a dash. When the token is not replaced, the name
  // tried is 1025.PAK, and 1025-X.PAK is the last resort.
  const std::string client_pak = base + (client.status == ReplaceStatus::replaced ? client.text : ".PAK");
  if (!look_up_item(ctx, items[2], named('C')) && !look_up_item(ctx, items[2], pak_file_path(ctx, client_pak)))
    look_up_item(ctx, items[2], named('X'));
  // The substitute page menu belongs to item C, so without C slot D stays as p_init left it.
  if (!look_up_item(ctx, items[3], named('D')) && items[2].enabled)
    page_menu_item(items[3], "Single page menu for above item C.");
  for (char letter = 'E'; letter <= 'I'; ++letter)
    look_up_item(ctx, items[static_cast<size_t>(letter - 'A')], named(letter));
}

}  // namespace

std::string pak_file_path(const PrintContext& ctx, std::string_view name) {
  return frame::make_path(ctx.program.settings(), ctx.program.fs, PathSlot::pak, name).value_or("");
}

ReplaceValues replace_values(const PrintContext& ctx) {
  ReplaceValues v;
  // A device override wins over the device of the loaded printer.
  v.outdev = ctx.device_override.empty() ? ctx.printer.device : ctx.device_override;
  // The name up to its first dot; a name without a dot is taken whole.
  v.file = ctx.report_name.substr(0, ctx.report_name.find('.'));
  v.appr = ctx.appraiser;
  v.rappr = ctx.review_appraiser;
  v.client = ctx.client;
  const std::pair<const char*, PathSlot> slots[] = {
      {"MASPATH", PathSlot::mas},   {"DATPATH", PathSlot::dat}, {"DEFPATH", PathSlot::def},
      {"DOCPATH", PathSlot::doc},   {"PIMPATH", PathSlot::pim}, {"ADDPATH", PathSlot::add},
      {"TEXTPATH", PathSlot::text}, {"PAKPATH", PathSlot::pak}, {"COMPATH", PathSlot::com},
      {"COPYPATH", PathSlot::copy}, {"ARCPATH", PathSlot::arc},
  };
  for (auto& [name, slot] : slots) v.paths[name] = dir_text(ctx, slot);
  // Must follow the loop, which fills the DEFPATH entry that is copied here.
  v.def_path = v.paths["DEFPATH"];
  v.defaults_report = frame::is_defaults_report(ctx.report_name);
  if (v.defaults_report) {
    const std::string ext = ctx.program.settings().report_ext();
    const std::string plain = v.def_path + "DEFAULTS." + ext;
    v.defaults_picture = ctx.program.fs.exists(report::companion_path(plain, ext, 'P'));
    v.defaults_addendum = ctx.program.fs.exists(report::companion_path(plain, ext, 'A'));
  }
  v.order_f = ctx.st.order_f;
  v.temp = ctx.program.host.temp;
  // body() leaves out the type letter. The whole text of one command is used here, but only the
  // first character of the next one, so both depend on which printer is loaded at the time of the
  // call.
  v.ltype = std::string(ctx.printer.commands[pos_start_cmd].body());
  std::string_view mark = ctx.printer.commands[pos_mark_cmd].body();
  v.ina = mark.empty() ? std::string() : std::string(1, mark[0]);
  v.prt_line = ctx.st.prt_line;
  // A text that uses a photo token of a page with photos to print writes that
  // page's photo export file, once for the text. The file has one name for
  // the three pages: a page without photos leaves another page's file alone.
  auto written = std::make_shared<std::array<std::optional<bool>, 3>>();
  // The function refers to ctx, so the returned values must not outlive it. The shared array gives
  // copies of the function one common record for each page: unset means not tried yet, and a false
  // result is kept, so a failed write is not repeated. The page number must be 1 to 3 to index it;
  // 0 means no photo token.
  v.photo = [&ctx, written](std::string_view name) {
    const int n = photo_token_page(name);
    if (n == 0) return std::string();
    std::optional<bool>& w = (*written)[static_cast<size_t>(n - 1)];
    if (!w)
      w = photo_printable(ctx.values, n) &&
          write_photo_export(ctx.program.fs, ctx.report_path, ctx.program.settings().report_ext(),
                             {ctx.values, *ctx.program.con, ctx.client, ctx.appraiser, ctx.review_appraiser}, n);
    return photo_token_value(ctx.values, name, *w);
  };
  return v;
}

void p_init(PrintContext& ctx) {
  ctx.pcd = {};
  ctx.printer = {};
  ctx.pak = {};
  ctx.items = {};
  if (ctx.report_path.empty()) error(ctx, "p_init() file_spec size out");
  const platform::DosFs& fs = ctx.program.fs;
  const std::string ext = ctx.program.settings().report_ext();
  // A report not yet on disk counts as size 0, as does a missing addendum below.
  ctx.report_size = fs.file_size(ctx.report_path).value_or(0);
  // The addendum lives in add_path (def_path for DEFAULTS), not beside the report.
  const PathSlot add_slot = frame::is_defaults_report(ctx.report_name) ? PathSlot::def : PathSlot::add;
  const auto addendum =
      frame::make_path(ctx.program.settings(), fs, add_slot,
                       report::companion_path(frame::report_file_name(ctx.report_name, ext), ext, 'A'));
  ctx.addendum_size = addendum ? fs.file_size(*addendum).value_or(0) : 0;

  PrintState& st = ctx.st;
  st.page_set = 0;
  st.config_check = 'N';
  st.infinite_copies = 'F';
  st.resume = false;
  st.dev_block = st.dev_command = kNoBlock;
  // A port still open from earlier printing is closed before the new setup, and a fault in doing
  // so is fatal.
  if (ctx.hooks.port->is_open())
    if (Fault f = ctx.hooks.port->close()) error(ctx, *f);

  const std::string pcd_path = pak_file_path(ctx, kPcdName);
  std::optional<std::string> pcd = platform::read_whole_file(ctx.program.fs, pcd_path);
  if (!pcd) error(ctx, "loadpaper() Paper file [" + pcd_path + "] not found");
  Parsed<PcdHeader> header = read_pcd_header(*pcd);
  if (header.error) parse_error(ctx, *header.error, pcd_path);
  ctx.pcd = std::move(*header.value);
  // Settings go in before their order is remembered, so printer_order can later put the PCD's own
  // order back.
  apply_pcd_settings(ctx.pcd.settings, st);
  ctx.remembered_order = st.order_f;
  // Has to precede find_items, because look_up_item prefers this configuration when several have
  // the paper.
  st.cur_config = starting_configuration(ctx.program, ctx.pcd.configs_in_use);
  st.menu_item = 'A';
  find_items(ctx);
}

// By value: the path given may be ctx.pak_path itself, cleared here.
void load_pak_file(PrintContext& ctx, std::string path) {
  ctx.pak = {};
  // Cleared before reading, so that the path is set again only after the PAK has loaded fully.
  ctx.pak_path.clear();
  std::optional<std::string> bytes = platform::read_whole_file(ctx.program.fs, path);
  if (!bytes) error(ctx, "loadpak() PAK file [" + path + "] not found");
  // The blocks come back already arranged by the order_f in force at this moment.
  Parsed<Pak> pak =
      loadpak(*bytes, ctx.st.order_f, static_cast<int>(ctx.pcd.kinds.size()), static_cast<int>(ctx.pcd.feeds.size()));
  if (pak.error) parse_error(ctx, *pak.error, path);
  if (!pak.ok()) error(ctx, pak.fault);
  ctx.pak = std::move(*pak.value);
  ctx.pak_path = path;
}

// n is a printer number, not a configuration number: callers pass the printer field of a
// configuration. The PCD is read from disk again because p_init keeps only its header, without the
// printers' commands.
void load_printer(PrintContext& ctx, int n) {
  const std::string pcd_path = pak_file_path(ctx, kPcdName);
  std::optional<std::string> pcd = platform::read_whole_file(ctx.program.fs, pcd_path);
  if (!pcd) error(ctx, "loadpaper() Paper file [" + pcd_path + "] not found");
  ctx.printer = {};
  Parsed<PrinterDef> p =
      loadpt(*pcd, n, static_cast<int>(ctx.pcd.kinds.size()), static_cast<int>(ctx.pcd.feeds.size()));
  if (p.error) parse_error(ctx, *p.error, pcd_path);
  if (!p.ok()) error(ctx, p.fault);
  ctx.printer = std::move(*p.value);
}

}  // namespace tamsu
