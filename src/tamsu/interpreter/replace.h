#pragma once
// The replacement tokens of PAK command texts (&DATPATH&, &FILE& ...) and the
// hard replace of the photo tokens.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tamsu {

inline constexpr size_t kReplaceSize = 127;

// Every value a token can stand for, gathered by the caller.
struct ReplaceValues {
  std::string outdev, file;  // file: the report name up to its first "."
  int appr = 0, rappr = 0, client = 0;
  std::map<std::string, std::string> paths;  // "DATPATH" -> "C:\DATA\" ...
  std::string def_path;
  bool defaults_report = false;    // the report name begins with DEFAULTS
  bool defaults_picture = false;   // DEFAULTS' picture file exists in def_path
  bool defaults_addendum = false;  // DEFAULTS' addendum file exists in def_path
  char order_f = 'N';
  std::string temp, ltype, ina;
  int prt_line = 0;
  // The value of a photo token ("PHOTO1" .. "PHOTOFG3"), asked only for the
  // tokens a text holds; none gives the empty text.
  std::function<std::string(std::string_view name)> photo;
};

enum class ReplaceStatus { replaced, unchanged, failed };

struct Replaced {
  ReplaceStatus status = ReplaceStatus::unchanged;
  std::string text;     // the text to run when replaced (empty after a hard-replace warning)
  std::string warning;  // the warning of a failed step
  bool fatal = false;   // a destination too big for the routine
};

// block and command name the command in the warning texts.
Replaced replace(std::string_view source, const ReplaceValues& v, int block, int command, size_t size = kReplaceSize);

// The photo token names the hard replace knows.
extern const std::array<std::string_view, 9> kPhotoTokens;

}  // namespace tamsu
