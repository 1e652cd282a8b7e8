#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace dunmere {

struct ReadError {
  bool isMissing = false;  ///< There is no such file, as opposed to one that cannot be read.
  std::string message;
};

tl::expected<std::string, ReadError> ReadFile(const std::filesystem::path& file);

/// Replaces a file so that a crash or a failure leaves either the old or the new one, whole.
/// Only its owner can read it.
[[nodiscard]] Result<> WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

}  // namespace dunmere
