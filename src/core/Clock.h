#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace dunmere {

/// The date and time that the player's wall clock shows.
using DateTime = std::chrono::local_seconds;

/// "2026-12-26 18:05:00", in every language.
std::string FormatDate(DateTime time);
std::optional<DateTime> ParseDate(std::string_view text);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

/// Stands still until it is told to move.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start) : start_(start) {}

  DateTime Now() const override { return start_ + std::chrono::floor<std::chrono::seconds>(passed_); }
  void Advance(std::chrono::nanoseconds time) { passed_ += time; }

 private:
  DateTime start_;
  std::chrono::nanoseconds passed_{0};
};

}  // namespace dunmere
