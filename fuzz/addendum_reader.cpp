// Feeds arbitrary bytes, as a report's addendum file, to the addendum reader,
// and saves what it read: the saved file must read back whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/dosfs.h"
#include "report/addendum_file.h"

// Checks the input twice: parsed straight from memory, where an overlong line aborts, and loaded
// through drive C as SMITH.RPA, then encoded and parsed again. The file must be on disk before the
// load, and each run removes it at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Static, so one folder serves the whole process; the process id in its name keeps parallel runs
  // apart.
  static const struct Scratch {
    std::string dir = "/dev/shm/addendum_fuzz_" + std::to_string(::getpid());
    Scratch() { std::filesystem::create_directories(dir); }
    ~Scratch() { std::filesystem::remove_all(dir); }
  } scratch;
  const std::string own = scratch.dir + "/SMITH.RPA";
  std::FILE* f = std::fopen(own.c_str(), "wb");
  if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) std::abort();

  // An empty input may come with a null pointer, so the view then points at a literal instead.
  const std::string_view bytes(size > 0 ? reinterpret_cast<const char*>(data) : "", size);
  const text::ParsedAddendum parsed = text::parse_addendum(bytes);
  for (const text::FileSection& s : parsed.sections)
    for (const text::AddendumLine& l : s.lines)
      if (l.text.size() > text::kMaxLineText) std::abort();

  platform::DosFs fs;
  fs.map_drive('C', scratch.dir);
  text::Addendum a;
  a.files.own = "C:\\SMITH.RPA";
  a.files.defaults = {"C:\\DEFAULTS.RPA"};
  text::load_addendum(a, fs);
  const std::string saved = text::encode_addendum(a.pool);
  if (!saved.empty() && text::parse_addendum(saved).damaged) std::abort();
  std::filesystem::remove(own);
  return 0;
}
