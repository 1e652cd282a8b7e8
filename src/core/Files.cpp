/*
 * Reads whole files and replaces them by way of a temporary neighbour, using POSIX calls. A write
 * goes to a ".new" file that is synced, renamed over the target and then made lasting by syncing
 * the folder; this order keeps a half-written file from taking the target's name. Errors travel in
 * errno until LastError turns them into text, so it has to run before another call can change
 * errno.
 */
#include "core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace dunmere {
namespace {

// Owns one descriptor and closes it on every way out. Copying is barred because two owners would
// close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

std::string LastError(std::string_view action, const std::filesystem::path& file) {
  return fmt::format("cannot {} {}: {}", action, file.string(), std::generic_category().message(errno));
}

// Sets EIO so that a simulated refusal reads like a disk error in LastError.
bool Fails(const WriteFault& fault, WriteStep step) {
  if (!fault || !fault(step)) return false;
  errno = EIO;
  return true;
}

bool WriteAndSync(const std::filesystem::path& file, std::string_view bytes, const WriteFault& fault) {
  if (Fails(fault, WriteStep::Create)) return false;
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!out.IsOpen() || Fails(fault, WriteStep::Write)) return false;
  // One call may take only part of the bytes, so the view shrinks by what was taken; an
  // interrupted call is repeated.
  while (!bytes.empty()) {
    const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return !Fails(fault, WriteStep::Sync) && fsync(out.Number()) == 0;
}

}  // namespace

tl::expected<std::string, ReadError> ReadFile(const std::filesystem::path& file) {
  // Braces evaluate left to right, so errno is tested before the message is built.
  const auto failure = [&] { return tl::unexpected(ReadError{errno == ENOENT, LastError("read", file)}); };
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.IsOpen()) return failure();
  std::string bytes;
  char block[65536];
  while (const ssize_t count = read(in.Number(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return failure();
    if (count > 0) bytes.append(block, count);
  }
  return bytes;
}

Result<> WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, const WriteFault& fault) {
  const std::filesystem::path beside = file.string() + ".new";
  if (!WriteAndSync(beside, bytes, fault) || Fails(fault, WriteStep::Rename) ||
      rename(beside.c_str(), file.c_str()) != 0) {
    // Composed before unlink, which may overwrite errno.
    std::string error = LastError("write", file);
    unlink(beside.c_str());
    return Failure(std::move(error));
  }
  // Made absolute first, as a bare name such as "save" has an empty parent path. The new file is
  // already in place here, so a failure leaves in doubt only whether the rename outlasts a crash.
  const Descriptor folder(open(std::filesystem::absolute(file).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  if (!folder.IsOpen() || Fails(fault, WriteStep::SyncFolder) || fsync(folder.Number()) != 0) {
    return Failure(LastError("sync the folder of", file));
  }
  return {};
}

Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
  std::filesystem::path aside = file.string() + ".damaged";
  for (int copy = 2; access(aside.c_str(), F_OK) == 0; ++copy)
    aside = fmt::format("{}.damaged-{}", file.string(), copy);
  if (rename(file.c_str(), aside.c_str()) != 0) return Failure(LastError("move", file));
  return aside;
}

}  // namespace dunmere
