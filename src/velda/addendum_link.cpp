/*
 * Ties the addendum writer to the form session. The load reads the addendum into the writer's
 * state, and the hooks then let Alt-A, overflowing text fields and the saves work on that one
 * state. The hooks keep a reference to the session, so it must outlive them. A form field reaches
 * its section through its field id, and select_field goes the other way, from a section back to a
 * form position.
 */
#include "velda/addendum_link.h"

#include "console/windows.h"
#include "form/addendum_fields.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "report/abandoned_saves.h"
#include "report/report_file.h"
#include "runtime/paths.h"
#include "screens/question_windows.h"
#include "text/addendum_writer.h"

namespace frame {

namespace {

// The addendum of the field being edited, when it has one.
int field_section(const VeldaSession& v) {
  const int index = form::addendum_index(form::field_id(v.calc.pos.screen, v.calc.pos.field));
  return index < 0 ? -1 : text::section_of_addendum_field(index);
}

bool open_from_text_field(VeldaSession& v, text::TextArea& area, uint16_t typed) {
  const int section = field_section(v);
  if (section < 0) return false;
  // Alt-A opens the section on request and is passed on as 0. Any other key counts as overflow: it
  // is handed over as typed, and the section opens only when it can take overflow.
  const bool overflow = typed != key::AltA;
  if (overflow && !text::can_overflow(v.addendum, section)) return false;
  const form::FieldRef ref{form::table_of(v.calc.pos.screen), v.calc.pos.field};
  const form::FieldRecord* record = v.form.field(ref);
  const int width = record ? record->width : 0;
  text::FieldOpen from{area, v.values, ref, width, overflow ? typed : uint16_t{0}};
  text::open_section(v.addendum, section, &from);
  return true;
}

}  // namespace

void load_report_addendum(VeldaSession& v) {
  // The names come first, because the removal of temporaries and the load below both work from
  // them.
  v.addendum.addendum.files = addendum_files(v.program.settings(), v.program.fs, v.report_name);
  // Saves of this addendum that were cut off left their temporaries beside it.
  if (!v.addendum.addendum.files.own.empty())
    report::remove_abandoned_saves_beside(v.program.fs, v.addendum.addendum.files.own,
                                          v.program.settings().report_ext(), v.report_name);
  if (text::load_addendum(v.addendum.addendum, v.program.fs) != text::AddendumLoad::damaged) return;
  const text::Addendum& a = v.addendum.addendum;
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  auto name_of = [](const std::string& p) { return p.substr(p.rfind('\\') + 1); };
  const std::string note =
      name_of(a.files.own) + " is damaged; kept as " + name_of(a.keep_damaged_as) + " at the next save";
  console::message_line(*v.program.con, note.substr(0, 76));
}

void install_addendum_hooks(VeldaSession& v) {
  console::Console& con = *v.program.con;
  text::AddendumWriter& w = v.addendum;
  screens::FormHooks& h = v.session.hooks;
  w.form = &v.form;
  h.save_addendum = [&v] { return text::save_addendum(v.addendum.addendum, v.program.fs); };
  h.addendum_open = [&v](int index) {
    text::open_section(v.addendum, text::section_of_addendum_field(index), nullptr);
  };
  v.session.editor.hooks.addendum = [&v](text::TextArea& area, uint16_t key) {
    return open_from_text_field(v, area, key);
  };
  v.session.screen.addendum_has_text = [&v](int index) {
    return text::section_has_text(v.addendum.addendum.pool, text::section_of_addendum_field(index));
  };
  w.save = [&v] { return std::string(screens::save_failure_text(screens::save_now(v.session))); };
  w.zap_question = [&con] { return screens::zap_question(con, screens::ZapTarget::addendum) == 1; };
  w.editor.hooks.help = v.session.editor.hooks.help;
  w.select_field = [&v](int section) {
    if (!text::is_field_section(section)) return;
    const auto ref = form::find_field(text::kAddendumSections[static_cast<size_t>(section)].name);
    if (!ref) return;
    // The screen goes first, since section and page are worked out from it. The page counts from
    // 0, so screen number 1 of a section gives page 0.
    v.calc.pos.screen = form::screen_of_table(ref->table);
    v.calc.pos.section = form::section_of(v.calc.pos.screen);
    v.calc.pos.page = form::screen_number_in_section(v.calc.pos.screen) - 1;
    v.calc.pos.field = ref->field;
  };
}

}  // namespace frame
