#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Random.h"

namespace dunmere::db {

/// Makes keys of 20 characters that sort by the time of their making and that no other client makes.
class PushKeys {
 public:
  /// Each key is above the one before, also within a millisecond or after the clock was set back.
  std::string Next(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

  /// When a key was made, since the epoch of the system's clock; nothing for what is no key. Kept in milliseconds,
  /// as a forged key can name a time that no clock can hold.
  static std::optional<std::chrono::milliseconds> TimeOf(std::string_view key);

 private:
  Random random_{Random::FreshSeed()};
  std::int64_t milliseconds_ = -1;
  std::array<int, 12> tail_{};
};

}  // namespace dunmere::db
