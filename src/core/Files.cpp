#include "core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace dunmere {
namespace {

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

bool WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!out.IsOpen()) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(out.Number()) == 0;
}

}  // namespace

tl::expected<std::string, ReadError> ReadFile(const std::filesystem::path& file) {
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

Result<> WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path beside = file.string() + ".new";
  if (!WriteAndSync(beside, bytes) || rename(beside.c_str(), file.c_str()) != 0) {
    std::string error = LastError("write", file);
    unlink(beside.c_str());
    return Failure(std::move(error));
  }
  const Descriptor folder(open(std::filesystem::absolute(file).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  if (!folder.IsOpen() || fsync(folder.Number()) != 0) return Failure(LastError("sync the folder of", file));
  return {};
}

}  // namespace dunmere
