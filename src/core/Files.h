#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace dunmere {

struct ReadError {
  bool isMissing = false;  ///< There is no such file, as opposed to one that cannot be read.
  std::string message;
};

tl::expected<std::string, ReadError> ReadFile(const std::filesystem::path& file);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

/// Asked before each step of a write whether the disk should seem to refuse it. For tests.
using WriteFault = std::function<bool(WriteStep)>;

/// Replaces a file so that a crash or a failure leaves either the old or the new one, whole.
/// Only its owner can read it.
[[nodiscard]] Result<> WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                                       const WriteFault& fault = {});

/// Keeps a damaged file as "NAME.damaged" (then "NAME.damaged-2" and so on), and gives its new path.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace dunmere
