#include "platform/print_sink.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/end_signal.h"
#include "platform/process.h"
#include "platform/safe_writer.h"
#include "platform/write_all.h"

extern char** environ;

namespace platform {

namespace {

bool write_or_tell(int fd, std::string_view bytes, int& err) {
  if (write_all(fd, bytes)) return true;
  err = errno;
  return false;
}

// Starts argv with its stdin on a new pipe and its stdout and stderr on
// output_fd; the write end comes back.
pid_t spawn_with_pipe(const std::vector<std::string>& argv, int output_fd, int& write_fd, int& err,
                      char** envp = environ) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    err = errno;
    return -1;
  }
  // A spooler that ends early must give EPIPE on the next write, not end TAMSU.
  std::signal(SIGPIPE, SIG_IGN);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[0], 0);
  if (output_fd >= 0) {
    posix_spawn_file_actions_adddup2(&fa, output_fd, 1);
    posix_spawn_file_actions_adddup2(&fa, output_fd, 2);
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  err = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), envp);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[0]);
  if (err != 0) {
    ::close(fds[1]);
    return -1;
  }
  write_fd = fds[1];
  return pid;
}

// "lp exited 1", or empty when the program ended with 0.
std::string wait_for(pid_t pid, const std::string& name) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return name + ": " + error_text(errno);
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : name + " exited " + std::to_string(WEXITSTATUS(status));
  return name + " ended by signal " + std::to_string(WTERMSIG(status));
}

// What a program of the print path says goes to a file of its own, never to
// the screen that TAMSU draws; on a failure its last line tells why.
class CapturedOutput {
 public:
  CapturedOutput() {
    file_ = std::tmpfile();
    if (file_) ::fcntl(::fileno(file_), F_SETFD, FD_CLOEXEC);
  }
  ~CapturedOutput() {
    if (file_) std::fclose(file_);
  }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  int fd() const { return file_ ? ::fileno(file_) : -1; }
  // The last line that holds more than blanks, at most 200 bytes of it.
  std::string last_line() const {
    if (!file_) return "";
    std::string text;
    char buf[4096];
    ::lseek(fd(), 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd(), buf, sizeof buf)) > 0;) {
      text.append(buf, static_cast<size_t>(n));
      if (text.size() > 65536) text.erase(0, text.size() - 8192);
    }
    size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return "";
    size_t start = text.find_last_of('\n', end);
    std::string line =
        text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start == std::string::npos ? 0 : start + 1));
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    return line.substr(0, 200);
  }

 private:
  std::FILE* file_ = nullptr;
};

// "gs exited 1: Unrecoverable error ..." from a failed run and what it said.
std::string with_last_line(const std::string& why, const CapturedOutput& output) {
  const std::string line = output.last_line();
  return line.empty() ? why : why + ": " + line;
}

// A descriptor that keeps what it could not write, so that a retry sends the
// rest and nothing twice. With a capacity, one write per buffer rather than
// one per value: a job is mostly short lines.
class FdSink : public PrintSink {
 public:
  FdSink(int fd, size_t capacity) : fd_(fd), capacity_(capacity) {}
  bool write(std::string_view bytes, int& err) override {
    pending_.append(bytes);
    return pending_.size() < capacity_ || flush(err);
  }
  bool flush(int& err) override {
    size_t done = 0;
    const bool ok = write_all(fd_, pending_, {}, &done);
    if (!ok) err = errno;
    pending_.erase(0, done);
    return ok;
  }

 protected:
  int fd_;

 private:
  size_t capacity_;
  std::string pending_;
};

class FileSink : public FdSink {
 public:
  explicit FileSink(int fd) : FdSink(fd, kPrintBufferBytes) {}
  ~FileSink() override {
    if (fd_ < 0) return;
    // A program that ends without closing the job still leaves its output.
    int ignored = 0;
    flush(ignored);
    ::close(fd_);
  }
  bool close(std::string& why) override {
    int err = 0;
    if (!flush(err)) {
      why = error_text(err);
      return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      why = error_text(errno);
      return false;
    }
    return true;
  }
};

// Unbuffered: the spool program sees each value as it comes.
class SpoolSink : public FdSink {
 public:
  SpoolSink(pid_t pid, int fd, std::string name, std::unique_ptr<CapturedOutput> output)
      : FdSink(fd, 0), pid_(pid), name_(std::move(name)), output_(std::move(output)) {}
  ~SpoolSink() override {
    std::string ignored;
    if (fd_ >= 0) close(ignored);
  }
  bool close(std::string& why) override {
    ::close(fd_);
    fd_ = -1;
    why = wait_for(pid_, name_);
    if (!why.empty()) why = with_last_line(why, *output_);
    return why.empty();
  }

 private:
  pid_t pid_;
  std::string name_;
  std::unique_ptr<CapturedOutput> output_;
};

// A document of its own per job: kept until the close puts it in place.
class ReplaceSink : public PrintSink {
 public:
  explicit ReplaceSink(std::string target) : out_(std::move(target)) {}
  bool write(std::string_view bytes, int& err) override {
    if (out_.write(bytes)) return true;
    err = out_.error();
    return false;
  }
  // A writer that failed stays failed: a retry says so again.
  bool flush(int& err) override {
    if (out_.ok()) return true;
    err = out_.error();
    return false;
  }
  bool close(std::string& why) override {
    if (out_.ok() && out_.commit()) return true;
    why = error_text(out_.error());
    return false;
  }
  bool unconfirmed() const override { return out_.unconfirmed(); }
  bool ok() const { return out_.ok(); }
  int error() const { return out_.error(); }

 private:
  SafeWriter out_;
};

// A folder of gs's own for the temporaries it makes (TMPDIR), removed with
// everything in it whatever gs did: a gs that is killed leaves its files.
struct GsTempDir {
  std::string dir;
  std::vector<std::string> env;
  std::vector<char*> envp;
  int error = 0;
  GsTempDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tamsu-gs-XXXXXX").string();
    if (ec) {
      error = ec.value();
      return;
    }
    if (!::mkdtemp(pattern.data())) {
      error = errno;
      return;
    }
    dir = pattern;
    env = environment_with({{"TMPDIR", dir}});
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
  ~GsTempDir() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

// gs starts with the job, so that its start-up runs while the job is made;
// the job itself is kept whole and handed to it at close.
class PdfSink : public PrintSink {
 public:
  explicit PdfSink(std::string target) : out_(std::move(target)) {}
  ~PdfSink() override {
    if (pid_ <= 0) return;
    ::close(in_);
    ::kill(pid_, SIGTERM);
    wait_for(pid_, "gs");
  }
  PdfSink(const PdfSink&) = delete;
  PdfSink& operator=(const PdfSink&) = delete;

  // False with the reason when gs cannot be started.
  bool start(std::string& why) {
    if (!out_.ok()) {
      why = error_text(out_.error());
      return false;
    }
    if (temp_.dir.empty()) {
      why = "gs: no folder for its temporaries: " + error_text(temp_.error);
      return false;
    }
    // gs writes the safe writer's temporary by name; the writer then puts it in place.
    int err = 0;
    pid_ = spawn_with_pipe(pdf_command(out_.temp_path()), output_.fd(), in_, err, temp_.envp.data());
    if (pid_ < 0) {
      why = "gs exited 127";  // as a shell reports a program it cannot find
      return false;
    }
    return true;
  }
  bool write(std::string_view bytes, int&) override {
    job_.append(bytes);
    return true;
  }
  bool close(std::string& why) override {
    // A hang-up or termination goes on to gs, whose output is then not kept.
    PassOnEndSignals pass_on;
    pass_on.child_started(pid_);
    int werr = 0;
    const bool written = write_or_tell(in_, job_, werr);
    ::close(in_);
    why = wait_for(pid_, "gs");
    pid_ = -1;
    if (!why.empty()) why = with_last_line(why, output_);
    if (why.empty() && !written) why = "gs: " + error_text(werr);
    if (job_.empty()) return why.empty();  // nothing printed: no document
    if (why.empty() && !out_.commit()) why = error_text(out_.error());
    return why.empty();
  }
  bool unconfirmed() const override { return out_.unconfirmed(); }

 private:
  SafeWriter out_;
  GsTempDir temp_;
  CapturedOutput output_;
  pid_t pid_ = -1;
  int in_ = -1;
  std::string job_;
};

}  // namespace

std::string error_text(int err) { return std::strerror(err); }

// "-_" reads the job from standard input buffered; "-" would read it one byte
// per system call, which costs more than a sixth of the conversion.
std::vector<std::string> pdf_command(const std::string& host_output) {
  return {"gs", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-q", "-sDEVICE=pdfwrite", "-sOutputFile=" + host_output, "-_"};
}

std::unique_ptr<PrintSink> open_append_sink(const std::string& host_path, std::string& why) {
  const int fd = ::open(host_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = error_text(errno);
    return nullptr;
  }
  return std::make_unique<FileSink>(fd);
}

std::unique_ptr<PrintSink> open_spool_sink(const std::vector<std::string>& argv, std::string& why) {
  if (argv.empty()) {
    why = "no spool program";
    return nullptr;
  }
  int fd = -1, err = 0;
  auto output = std::make_unique<CapturedOutput>();
  const pid_t pid = spawn_with_pipe(argv, output->fd(), fd, err);
  if (pid < 0) {
    why = argv[0] + ": " + error_text(err);
    return nullptr;
  }
  return std::make_unique<SpoolSink>(pid, fd, std::filesystem::path(argv[0]).filename().string(), std::move(output));
}

std::unique_ptr<PrintSink> open_replace_sink(const std::string& host_target, std::string& why) {
  auto sink = std::make_unique<ReplaceSink>(host_target);
  if (!sink->ok()) {
    why = error_text(sink->error());
    return nullptr;
  }
  return sink;
}

std::unique_ptr<PrintSink> open_pdf_sink(const std::string& host_target, std::string& why) {
  const std::filesystem::path dir = std::filesystem::path(host_target).parent_path();
  std::error_code ec;
  if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
    why = dir.string() + ": " + error_text(ENOENT);
    return nullptr;
  }
  auto sink = std::make_unique<PdfSink>(host_target);
  if (!sink->start(why)) return nullptr;
  return sink;
}

}  // namespace platform
