#pragma once
// What the stream's close asks of the writer.
#include "codec/lzw_stream.h"

namespace codec {

// Writes the codes still held back, the last one alone if it has no pair.
// -1 when they cannot be written or bytes were lost before.
int finish_codes(LzwcStream& stream);

}  // namespace codec
