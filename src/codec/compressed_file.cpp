/*
 * Gives callers a fixed set of stream slots, each forwarding to a run-length stream that is opened
 * over the LZW layer. A slot is in use while its inner handle is set, and closing clears it for
 * the next open. cfInit comes before the first open and cfTerm after the last use.
 */
#include "codec/compressed_file.h"

#include <cstring>

#include "codec/stream_wrappers.h"

namespace codec {

namespace {

bool supported_mode(const char* mode) {
  if (!mode) return false;
  // Whole strings are compared, so "r+" and "a" are refused.
  for (const char* m : {"r", "w", "rb", "wb"})
    if (std::strcmp(mode, m) == 0) return true;
  return false;
}

// The lambda captures nothing, as open is a plain function pointer; the owner arrives through the
// context instead.
ByteStreamOps rlcOperations(Cf& cf) {
  return operations_with<RlcStream, rlcClose, rlcGetChar, rlcPutChar, rlcRead, rlcWrite, rlcEof, rlcError>(
      [](void* context, const char* name, const char* mode) -> void* {
        Cf& owner = *static_cast<Cf*>(context);
        return rlcOpenWith(owner.rlc, name, mode, lzwcOperations(owner.lzwc));
      },
      &cf);
}

// One test covers a null pointer, a closed slot and the dead stream, since none has an inner
// handle.
bool live(const CfStream* s) { return s && s->inner; }
bool live_slot(const CfStream& s) { return s.inner != nullptr; }

}  // namespace

void cfInit(Cf& cf) {
  for (auto& slot : cf.slots) slot = CfStream{};
  cf.dead = CfStream{};
  rlcInit(cf.rlc);
  lzwcInit(cf.lzwc);
  // A copy, so the exit routine must be in cf before cfInit runs; a later change would not reach
  // the LZW layer.
  cf.lzwc.fatal = cf.fatal;
}

// Null means that no slot is free. A bad name or mode, or a failed open, gives the shared dead
// stream, on which reads fail and cfError is 1.
CfStream* cfOpen(Cf& cf, const char* name, const char* mode) {
  CfStream* s = first_free(cf.slots, live_slot);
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
  // The slot is cleared even when the close fails, so a second close gives -1 without touching the
  // layers below.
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

// A stream that is not live reports its end, so a loop reading until the end stops.
int cfEof(CfStream* s) { return live(s) ? s->ops.eof(s->inner) : 1; }

int cfError(CfStream* s) { return live(s) ? s->ops.error(s->inner) : 1; }

void cfTerm(Cf& cf) {
  // Streams are closed while the layers beneath them still stand. On a failure stop_program does
  // not return, and the two layers are not shut down.
  if (close_all(cf.slots, live_slot, cfClose) < 0) stop_program(cf.fatal, "Unable to close files in cf:cfTerm()");
  lzwcTerm(cf.lzwc);
  rlcTerm(cf.rlc);
}

}  // namespace codec
