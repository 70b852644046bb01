/*
 * Creates or maps the fixed-size parameter block and reads and writes the texts in its settings
 * record. Settings works directly on the block's bytes, so a write to a mapped block is seen by
 * other processes that share the mapping. Block owns the mapping, descriptor or memory behind
 * those bytes, and a Settings view must not outlive it.
 */
#include "platform/block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {

// A text that fills all max bytes without a NUL is returned whole; nothing past max is read.
std::string read_text(const uint8_t* p, size_t max) {
  size_t n = 0;
  while (n < max && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

bool write_text(uint8_t* p, size_t max, std::string_view text) {
  // The NUL counts too: a 3-byte drive field holds at most two characters, such as "C:".
  if (text.size() + 1 > max) return false;
  std::memcpy(p, text.data(), text.size());
  p[text.size()] = 0;
  return true;
}

std::string Settings::path_drive(PathSlot slot) const {
  return read_text(r_ + static_cast<size_t>(slot), setting_at::path_drive);
}

std::string Settings::path_dir(PathSlot slot) const {
  return read_text(r_ + static_cast<size_t>(slot) + setting_at::path_drive, setting_at::path_dir);
}

bool Settings::set_path(PathSlot slot, std::string_view drive, std::string_view dir) const {
  uint8_t* p = r_ + static_cast<size_t>(slot);
  // Both lengths are checked before any byte changes, so a refusal leaves the old entry whole.
  if (drive.size() + 1 > setting_at::path_drive || dir.size() + 1 > setting_at::path_dir) return false;
  std::memset(p, 0, setting_at::path_drive + setting_at::path_dir);
  write_text(p, setting_at::path_drive, drive);
  write_text(p + setting_at::path_drive, setting_at::path_dir, dir);
  return true;
}

// The form program's name has 1025 - 991 = 34 bytes and the print program's 1227 - 1092 = 135, NUL
// included. Any other slot would get the print limit, so pass only these two.
static size_t program_file_limit(PathSlot slot) {
  return slot == PathSlot::form_program ? setting_at::program_file_form_max : setting_at::program_file_print_max;
}

std::string Settings::program_file(PathSlot slot) const {
  return read_text(r_ + static_cast<size_t>(slot) + setting_at::path_entry, program_file_limit(slot));
}

bool Settings::set_program_file(PathSlot slot, std::string_view name) const {
  uint8_t* p = r_ + static_cast<size_t>(slot) + setting_at::path_entry;
  const size_t max = program_file_limit(slot);
  if (name.size() + 1 > max) return false;
  std::memset(p, 0, max);
  return write_text(p, max, name);
}

std::unique_ptr<Block> Block::in_memory() {
  std::unique_ptr<Block> b(new Block());
  b->memory_ = std::make_unique<uint8_t[]>(kBlockSize);
  std::memset(b->memory_.get(), 0, kBlockSize);
  b->base_ = b->memory_.get();
  b->size_ = kBlockSize;
  b->base_[block_at::signature] = kSignature;
  b->base_[block_at::program_id] = kProgramId;
  return b;
}

std::unique_ptr<Block> Block::map_file(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // A shorter file is refused because touching a mapped page wholly past the end of the file
  // raises SIGBUS.
  if (fstat(fd, &st) != 0 || static_cast<size_t>(st.st_size) < kBlockSize) {
    close(fd);
    return nullptr;
  }
  void* p = mmap(nullptr, kBlockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // The mapping stays valid after its descriptor is closed.
  close(fd);
  if (p == MAP_FAILED) return nullptr;
  std::unique_ptr<Block> b(new Block());
  b->base_ = static_cast<uint8_t*>(p);
  b->size_ = kBlockSize;
  b->mapped_ = true;
  return b;
}

std::unique_ptr<Block> Block::create_file(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  // Extends the emptied file with zero bytes to the size map_file demands. The signature is left
  // for the caller to set.
  if (ftruncate(fd, kBlockSize) != 0) {
    close(fd);
    return nullptr;
  }
  close(fd);
  return map_file(path);
}

std::unique_ptr<Block> Block::create_shared(std::string& where) {
  // Without MFD_CLOEXEC: the started programs inherit the descriptor.
  const int fd = memfd_create("kedge-block", 0);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, kBlockSize) != 0) {
    close(fd);
    return nullptr;
  }
  void* p = mmap(nullptr, kBlockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  std::unique_ptr<Block> b(new Block());
  b->base_ = static_cast<uint8_t*>(p);
  b->size_ = kBlockSize;
  b->mapped_ = true;
  // The descriptor stays open, unlike in map_file, because `where` names it by number: descriptor
  // 5 gives "/proc/self/fd/5", which a child can open only if it inherited that descriptor.
  b->shared_fd_ = fd;
  where = "/proc/self/fd/" + std::to_string(fd);
  return b;
}

// A plain-memory block has neither flag nor descriptor set; memory_ frees itself.
Block::~Block() {
  if (mapped_) munmap(base_, size_);
  if (shared_fd_ >= 0) close(shared_fd_);
}

void Block::sync() {
  if (mapped_) msync(base_, size_, MS_SYNC);
}

}  // namespace platform
