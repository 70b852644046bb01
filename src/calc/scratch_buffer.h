#pragma once
// The 4096-byte scratch buffer the handlers take short-lived texts from. The
// dispatchers empty it before every handler, so a handler may keep what it
// takes; a handler that calls another gives back its pieces first.
#include <array>
#include <cstddef>
#include <span>

namespace calc {

inline constexpr int kScratchSize = 4096;

class ScratchBuffer {
 public:
  // A piece of size bytes with its first byte 0; an empty span when it does
  // not fit (scratch_alloc turns that into the fatal end).
  std::span<char> take(int size);
  // Gives back the piece and everything taken after it; a pointer outside the
  // taken part changes nothing.
  void release(const char* piece);
  void reset() { top_ = 0; }
  int free_bytes() const { return kScratchSize - top_; }

 private:
  std::array<char, kScratchSize> bytes_{};
  int top_ = 0;
};

struct CalcContext;

// Ends the program with exit code 8, after ctx.save_before_fatal, when the
// piece does not fit.
std::span<char> scratch_alloc(CalcContext& ctx, int size);
void scratch_release(CalcContext& ctx, std::span<char> piece);
void scratch_reset(CalcContext& ctx);

}  // namespace calc
