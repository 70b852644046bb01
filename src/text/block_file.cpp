/*
 * Turns a marked block into the bytes of a one-document store file and back, and does the disk
 * work around both. Writing encodes first, clears leftovers of earlier saves and then commits
 * through a SafeWriter; reading clears the same leftovers before loading and decoding. The round
 * trip keeps paragraphs but not their line breaks.
 */
#include "text/block_file.h"

#include "platform/safe_writer.h"
#include "text/doc_store.h"

namespace text {

std::string encode_block_file(const std::vector<BlockLine>& lines) {
  std::string out;
  // The version goes low byte first: 511 is 0x01FF, so FF and then 01.
  out += static_cast<char>(kStoreVersion & 0xFF);
  out += static_cast<char>(kStoreVersion >> 8);
  out += '\x01';
  out += '\0';
  for (const BlockLine& l : lines) {
    out += l.text;
    if (l.hard_end)
      out += "\r\n";
    else if (l.text.empty() || l.text.back() != ' ')
      out += ' ';
  }
  out += '\0';
  out += static_cast<char>(kDocEnd);
  return out;
}

std::optional<std::vector<BlockLine>> decode_block_file(std::string_view bytes) {
  if (bytes.size() < kStoreHeaderSize) return std::nullopt;
  const int version = static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8);
  if (version != kStoreVersion) return std::nullopt;
  std::vector<BlockLine> out;
  BlockLine cur;
  bool open = false;
  // The text ends at the first zero byte; what follows is not read.
  for (size_t i = kStoreHeaderSize; i < bytes.size() && bytes[i] != '\0'; ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      cur.hard_end = true;
      out.push_back(std::move(cur));
      cur = {};
      open = false;
    } else if (c != '\n') {
      cur.text += c;
      open = true;
    }
  }
  // Text after the last CR is a line without a hard end.
  if (open) out.push_back(std::move(cur));
  return out;
}

namespace {

// A block file is opened by the name the user types: its cut-off saves are
// cleared there.
void remove_cut_off_saves(const platform::DosFs& fs, std::string_view path) {
  if (auto host = fs.host_path(path)) platform::remove_stale_temps_of(*host);
}

}  // namespace

bool write_block_file(const platform::DosFs& fs, std::string_view path, const std::vector<BlockLine>& lines,
                      bool* unconfirmed) {
  const std::string bytes = encode_block_file(lines);
  remove_cut_off_saves(fs, path);
  platform::SafeWriter w(fs, path);
  // A failure at any of the three steps returns false and leaves `unconfirmed` untouched.
  if (!w.ok() || !w.write(bytes.data(), bytes.size()) || !w.commit()) return false;
  if (unconfirmed) *unconfirmed = w.unconfirmed();
  return true;
}

std::optional<std::vector<BlockLine>> read_block_file(const platform::DosFs& fs, std::string_view path) {
  remove_cut_off_saves(fs, path);
  const auto bytes = platform::read_whole_file(fs, path);
  if (!bytes) return std::nullopt;
  return decode_block_file(*bytes);
}

}  // namespace text
