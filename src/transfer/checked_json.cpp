#include "transfer/checked_json.h"

#include <set>
#include <vector>

namespace launcher {

namespace {

using Json = nlohmann::ordered_json;

// Walks the text once before any value is built: the DOM parser would build
// whatever depth it is given and throw on an overflowing number.
class ShapeCheck : public nlohmann::json_sax<Json> {
 public:
  explicit ShapeCheck(std::string& error) : error_(error) {}

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }

  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& k) override {
    Level& level = levels_.back();
    level.key = k;
    if (!level.keys.insert(k).second) return refuse("given twice");
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // 406 is the lexer's number overflow ("1e400").
    return refuse(e.id == 406 ? std::string("a number out of range") : std::string("not JSON: ") + e.what());
  }

 private:
  struct Level {
    bool object;
    std::string key;   // the key being read, in an object
    size_t index = 0;  // the element being read, in an array
    std::set<std::string> keys;
  };

  // A value is done: the next one is the next element, or comes after a key.
  bool value() {
    if (++values_ > kMaxJsonValues) return refuse("more than " + std::to_string(kMaxJsonValues) + " values");
    if (levels_.empty()) return true;
    Level& l = levels_.back();
    if (l.object)
      l.key.clear();
    else
      ++l.index;
    return true;
  }
  bool open(bool object) {
    if (static_cast<int>(levels_.size()) >= kMaxJsonDepth)
      return refuse("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    levels_.push_back(Level{object, {}, 0, {}});
    return true;
  }
  bool close() {
    levels_.pop_back();
    return value();
  }

  // The dotted key of where the walk is, as the import's other refusals name it.
  std::string where() const {
    std::string at;
    for (const Level& l : levels_) {
      if (l.object && !l.key.empty())
        at += (at.empty() ? "" : ".") + l.key;
      else if (!l.object)
        at += "[" + std::to_string(l.index) + "]";
    }
    return at.empty() || at[0] == '[' ? "(file)" + at : at;
  }
  bool refuse(const std::string& reason) {
    error_ = where() + ": " + reason;
    return false;
  }

  std::string& error_;
  std::vector<Level> levels_;
  size_t values_ = 0;
};

}  // namespace

std::optional<Json> parse_checked_json(std::string_view text, std::string& error) {
  ShapeCheck check(error);
  if (!Json::sax_parse(text, &check)) return std::nullopt;
  // The same text again, now known to parse within bounds.
  return Json::parse(text, nullptr, false);
}

}  // namespace launcher
