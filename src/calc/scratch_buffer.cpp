/*
 * Hands out pieces of one fixed buffer as a stack: taking moves the top up, and releasing a piece
 * moves it back to that piece's start. Later pieces go with it, so release in reverse order.
 */
#include "calc/scratch_buffer.h"

#include <cstdio>
#include <string>

#include "calc/calc_context.h"

namespace calc {

std::span<char> ScratchBuffer::take(int size) {
  if (size < 0 || size > free_bytes()) return {};
  std::span<char> piece(bytes_.data() + top_, static_cast<size_t>(size));
  // A piece of 0 bytes at the very end has no first byte to clear.
  if (size > 0) piece[0] = 0;
  top_ += size;
  return piece;
}

void ScratchBuffer::release(const char* piece) {
  const char* start = bytes_.data();
  if (piece >= start && piece <= start + top_) top_ = static_cast<int>(piece - start);
}

std::span<char> scratch_alloc(CalcContext& ctx, int size) {
  const int left = ctx.scratch.free_bytes();
  // Tested here because take returns an empty span both for a refusal and for a valid size of 0.
  if (size >= 0 && size <= left) return ctx.scratch.take(size);
  // The hook has to run first, since fail does not come back.
  if (ctx.save_before_fatal) ctx.save_before_fatal();
  char message[96];
  std::snprintf(message, sizeof message, "\a\r\nBuffer allocation error.\r\nget_buf()=%u, size=%d\n",
                static_cast<unsigned>(left), size);
  ctx.con.fail(8, message);
}

void scratch_release(CalcContext& ctx, std::span<char> piece) { ctx.scratch.release(piece.data()); }

void scratch_reset(CalcContext& ctx) { ctx.scratch.reset(); }

}  // namespace calc
