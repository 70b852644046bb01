#include "tamsu/print_main.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/print_sink.h"
#include "report/abandoned_saves.h"
#include "report/custom_form.h"
#include "runtime/launcher_block.h"
#include "runtime/paths.h"
#include "runtime/program_start.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu/interpreter/interpreter.h"
#include "tamsu/interpreter/print_run.h"
#include "tamsu/menus/diagnostics.h"
#include "tamsu/menus/dialogues.h"
#include "tamsu/menus/messages.h"
#include "tamsu/menus/print_menus.h"
#include "tamsu/output/output_devices.h"
#include "tamsu/pages/addendum_pages.h"
#include "tamsu/pages/attached_page.h"
#include "tamsu/pages/field_export.h"
#include "tamsu/pages/page_job.h"
#include "tamsu/pages/photo_pages.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"
#include "tamsu/queue/queue_run.h"

namespace tamsu {

namespace {

constexpr const char* kRelease = "1.63.??";

bool valid_extension(std::string_view ext) {
  if (ext.empty() || ext.size() > 3) return false;
  for (unsigned char c : ext)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

// A report base name, or a queue file's base.EXT.
bool valid_print_name(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return frame::valid_report_name(name);
  return frame::valid_report_name(name.substr(0, dot)) && valid_extension(name.substr(dot + 1));
}

void remove_export_file(PrintContext& ctx) {
  if (!ctx.export_path.empty()) ctx.program.fs.remove(ctx.export_path);
}

// Puts what was printed to --out in place and tells what went wrong; false
// when the old file stays.
bool place_out_file(PrintContext& ctx) {
  platform::SafeWriter& out = *ctx.out_file;
  const bool placed = out.commit();
  if (!placed)
    print_text(ctx, "cannot write " + ctx.options.out_file + ": " + platform::error_text(out.error()) + "\n");
  else if (out.unconfirmed())
    print_text(ctx, ctx.options.out_file + ": " + std::string(platform::kUnconfirmedSaveText) + "\n");
  ctx.out_file.reset();
  return placed;
}

// However the run ends: a terminal that closes throws past exit_program, and
// the hook must not outlive the context it names.
class RunEnd {
 public:
  explicit RunEnd(PrintContext& ctx) : ctx_(ctx) {}
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;
  ~RunEnd() {
    remove_export_file(ctx_);
    ctx_.program.before_exit = nullptr;
  }

 private:
  PrintContext& ctx_;
};

}  // namespace

void install_default_hooks(PrintContext& ctx) {
  ctx.hooks.write_field_export = [](PrintContext& c) {
    return !c.export_path.empty() &&
           write_export_file(c.program.fs, c.export_path,
                             field_export_lines({c.values, c.con(), c.client, c.appraiser, c.review_appraiser}));
  };
  if (ctx.options.headless)
    install_headless_dialogue(ctx);
  else
    install_screen_dialogue(ctx);
  ctx.hooks.menu_loop = main_menu;
  ctx.hooks.run_job = [](PrintContext& c, int row, int col, int mode) {
    return run_job(c, row, col, c.pak_path, mode);
  };
  ctx.hooks.install_critical_error = [](PrintContext&) {};
  ctx.hooks.port = std::make_unique<DevicePrinter>(ctx);
  ctx.hooks.print_form_page = [](PrintContext& c, int page, int extra_left) {
    // After the form's two pages: the addendum pages, then the photo pages.
    if (page == kAddendumHeadMap) return print_addendum(c, extra_left);
    if (page == kPhotoHeadMap) return print_photo_pages(c, extra_left);
    PageImage image;
    const bool done = print_form_page(
        c, image, page, extra_left,
        printer_output(
            c, [&c](std::string_view bytes) { prtstr(c, bytes); }, [&c] { return stop_printing_key(c); }));
    c.hooks.port->flush();  // a page is out whole before the next begins
    return done;
  };
}

void not_a_report_name(PrintContext& ctx, const std::string& name) {
  warning(ctx, "Not a report name <" + name.substr(0, 35) + ">");
  ctx.nothing_failed = false;
}

bool check_report(PrintContext& ctx) {
  const report::LoadResult r = report::load_report(ctx.report, ctx.program.fs, ctx.report_path);
  if (r == report::LoadResult::loaded) {
    const bool matched = ctx.report.check_matched;
    ctx.client = matched ? ctx.report.doc_numbers[report::doc_lender] : 0;
    ctx.appraiser = matched ? ctx.report.doc_numbers[report::doc_appraiser] : 0;
    ctx.review_appraiser = matched ? ctx.report.doc_numbers[report::doc_review] : 0;
    ctx.saved_stateline = report::header_print_state(ctx.report.loaded_header);
    return true;
  }
  if (r == report::LoadResult::old_version) {
    console::Console& con = ctx.con();
    const std::string text =
        "First Run Maint to Convert Old " + ctx.program.settings().report_ext() + " File (" + ctx.report_name + ").";
    if (ctx.options.headless) {
      print_text(ctx, text + "\n");
    } else {
      console::put_text(con, 23, 0, text, console::colour::message);
      console::beep(con);
      console::get_key(con);
      console::put_text(con, 23, 0, std::string(80, ' '), console::colour::message);
    }
  }
  return false;
}

bool print_single(PrintContext& ctx, const std::string& name, std::vector<std::string>& args) {
  ctx.report_name = name;
  const platform::Settings s = ctx.program.settings();
  const std::string ext = s.report_ext();
  auto path = frame::make_path(s, ctx.program.fs, frame::report_dir_slot(name), frame::report_file_name(name, ext));
  ctx.report_path = path.value_or("");
  ctx.export_path = ctx.report_path.empty() ? "" : report::companion_path(ctx.report_path, ext, 'S');
  bool printed = false, checked = false;
  if (!ctx.report_path.empty() && check_report(ctx)) {
    checked = true;
    if (ctx.hooks.write_field_export(ctx)) {
      p_init(ctx);
      // A default stateline starts where the installation says each report
      // starts (the PDF printer on a machine without a spooler), not on 1.
      if (ctx.queue_run) {
        ctx.st.queue_f = 'F';  // a queue run never queues into the file it runs
        if (args.size() < 2) args.resize(2);
        if (args[1].empty()) args[1] = default_stateline('F', ctx.items[2].enabled ? 'C' : 'A', '1', ctx.st.cur_config);
      } else if (ctx.options.default_job && (args.size() < 2 || args[1].empty())) {
        const RunOptions::DefaultJob& job = *ctx.options.default_job;
        args.resize(std::max<size_t>(args.size(), 2));
        args[1] = default_stateline('C', job.item, job.copies, ctx.st.cur_config);
      }
      print_report(ctx, args);
      printed = true;
    }
  }
  remove_export_file(ctx);
  ctx.export_path.clear();
  if (!printed) {
    // A report that fails the header check is passed over without a word, so
    // that an unattended queue goes on; a headless caller still learns of it.
    if (checked || ctx.options.headless) warning(ctx, "Report " + name + " not printed");
    ctx.nothing_failed = false;
  }
  return printed;
}

void tamsu_main(PrintContext& ctx, std::vector<std::string> args) {
  frame::Program& program = ctx.program;
  const RunEnd run_end(ctx);
  frame::start_program(program);
  ctx.values.allocate_values();
  ctx.way_back = frame::read_return_command(program.block_ptr());
  program.before_exit = [&ctx] {
    remove_export_file(ctx);
    // An X command or a chain out ends the run here: what it printed is kept.
    if (ctx.out_file && ctx.out_file->written() > 0) place_out_file(ctx);
    if (ctx.chained) return;  // the chain out wrote both slots
    frame::set_program_id(ctx.program.block_ptr(), platform::kProgramId);
    frame::write_next_command(ctx.program.block_ptr(), ctx.way_back);
  };
  console::Console& con = ctx.con();
  console::clear_screen(con, console::colour::background);
  console::put_text(con, 22, 56, "Version:  ", console::colour::background);
  console::put_text(con, 22, 66, kRelease, console::colour::background);
  console::put_text(con, 10, 27, " SETTING UP PRINT DATA... ", console::colour::background);

  const std::string ext = program.settings().report_ext();
  if (!ext.empty() && (upper(ext.back()) == 'S' || ext.back() == '!'))
    error(ctx, "Report extension " + ext + " would be replaced by its export files");
  // What cut-off saves of print files, PDFs and built PAKs left.
  remove_cut_off_outputs(ctx);
  std::error_code ec;
  const auto out_kind = std::filesystem::status(ctx.options.out_file, ec).type();
  if (!ctx.options.out_file.empty() &&
      (out_kind == std::filesystem::file_type::not_found || out_kind == std::filesystem::file_type::regular)) {
    ctx.out_file = std::make_unique<platform::SafeWriter>(ctx.options.out_file);
    if (!ctx.out_file->ok())
      error(ctx, "cannot write " + ctx.options.out_file + ": " + platform::error_text(ctx.out_file->error()));
  }
  if (const std::string in_pak_folder = pak_file_path(ctx, "ANY.PAK"); !in_pak_folder.empty())
    report::remove_abandoned_saves_beside(program.fs, in_pak_folder, ext, {});

  if (!args.empty()) {
    const std::string name = args[0];
    if (!valid_print_name(name)) {
      not_a_report_name(ctx, name);
    } else {
      report::load_custom_form(ctx.form, program.fs);
      auto path = frame::make_path(program.settings(), program.fs, frame::report_dir_slot(name),
                                   name.find('.') == std::string::npos ? frame::report_file_name(name, ext) : name);
      const char last = path && !path->empty() ? path->back() : '\0';
      if (upper(last) == 'Q') {
        run_queue(ctx, name, *path, args);
      } else if (name.find('.') != std::string::npos) {
        not_a_report_name(ctx, name);
      } else {
        print_single(ctx, name, args);
      }
    }
  }
  exit_check(ctx);
  int code = ctx.options.headless && !ctx.nothing_failed ? 1 : 0;
  // What was printed is kept even when a later report of a queue failed; a
  // run that printed nothing and failed leaves the old file.
  if (ctx.out_file && (code == 0 || ctx.out_file->written() > 0) && !place_out_file(ctx)) code = 1;
  ctx.out_file.reset();  // a failed run leaves the old file
  frame::exit_program(program, code, "Loading Previous Program...");
}

void print_main(frame::Program& program, const std::vector<std::string>& args) {
  run_tamsu(program, args, RunOptions{});
}

void run_tamsu(frame::Program& program, const std::vector<std::string>& args, const RunOptions& options) {
  PrintContext ctx(program);
  ctx.options = options;
  install_default_hooks(ctx);
  tamsu_main(ctx, args);
}

}  // namespace tamsu
