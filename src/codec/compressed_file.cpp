#include "codec/compressed_file.h"

#include <cstring>

namespace codec {

namespace {

bool supported_mode(const char* mode) {
  if (!mode) return false;
  for (const char* m : {"r", "w", "rb", "wb"})
    if (std::strcmp(mode, m) == 0) return true;
  return false;
}

RlcStream* as_rlc(void* inner) { return static_cast<RlcStream*>(inner); }

CfOps rlcOperations(Cf& cf) {
  CfOps ops;
  ops.open = [](void* context, const char* name, const char* mode) -> void* {
    Cf& owner = *static_cast<Cf*>(context);
    return rlcOpenWith(owner.rlc, name, mode, lzwcOperations(owner.lzwc));
  };
  ops.close = [](void* inner) { return rlcClose(as_rlc(inner)); };
  ops.get = [](void* inner) { return rlcGetChar(as_rlc(inner)); };
  ops.put = [](int byte, void* inner) { return rlcPutChar(byte, as_rlc(inner)); };
  ops.read = [](void* buffer, size_t size, size_t count, void* inner) {
    return rlcRead(buffer, size, count, as_rlc(inner));
  };
  ops.write = [](const void* buffer, size_t size, size_t count, void* inner) {
    return rlcWrite(buffer, size, count, as_rlc(inner));
  };
  ops.eof = [](void* inner) { return rlcEof(as_rlc(inner)); };
  ops.error = [](void* inner) { return rlcError(as_rlc(inner)); };
  ops.context = &cf;
  return ops;
}

bool live(const CfStream* s) { return s && s->inner; }

}  // namespace

void cfInit(Cf& cf) {
  for (auto& slot : cf.slots) slot = CfStream{};
  cf.dead = CfStream{};
  rlcInit(cf.rlc);
  lzwcInit(cf.lzwc);
  cf.lzwc.fatal = cf.fatal;
}

CfStream* cfOpen(Cf& cf, const char* name, const char* mode) {
  CfStream* s = nullptr;
  for (auto& slot : cf.slots)
    if (!slot.inner) {
      s = &slot;
      break;
    }
  if (!s) return nullptr;
  // Append and update modes would reach no layer below half-checked.
  if (!name || !supported_mode(mode)) return &cf.dead;
  s->ops = rlcOperations(cf);
  s->inner = s->ops.open(s->ops.context, name, mode);
  if (!s->inner) {
    *s = CfStream{};
    return &cf.dead;
  }
  return s;
}

int cfClose(CfStream* s) {
  if (!live(s)) return -1;
  int result = s->ops.close(s->inner);
  *s = CfStream{};
  return result < 0 ? -1 : 0;
}

int cfGetChar(CfStream* s) { return live(s) ? s->ops.get(s->inner) : -1; }

int cfPutChar(int byte, CfStream* s) { return live(s) ? s->ops.put(byte, s->inner) : -1; }

size_t cfRead(void* buffer, size_t size, size_t count, CfStream* s) {
  return live(s) ? s->ops.read(buffer, size, count, s->inner) : 0;
}

size_t cfWrite(const void* buffer, size_t size, size_t count, CfStream* s) {
  return live(s) ? s->ops.write(buffer, size, count, s->inner) : 0;
}

int cfEof(CfStream* s) { return live(s) ? s->ops.eof(s->inner) : 1; }

int cfError(CfStream* s) { return live(s) ? s->ops.error(s->inner) : 1; }

void cfTerm(Cf& cf) {
  bool failed = false;
  for (auto& slot : cf.slots)
    if (slot.inner && cfClose(&slot) < 0) failed = true;
  if (failed) stop_program(cf.fatal, "Unable to close files in cf:cfTerm()");
  lzwcTerm(cf.lzwc);
  rlcTerm(cf.rlc);
}

}  // namespace codec
