/*
 * Makes keys from eight base-64 digits of the time in milliseconds and twelve random ones, and
 * reads the time back. The digits are in character order and fixed in number, so comparing keys as
 * text compares their numbers.
 */
#include "database/client/PushKeys.h"

#include <string_view>

namespace dunmere::db {
namespace {

/// In the order of their codes.
constexpr std::string_view kDigits = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr int kBase = kDigits.size();
constexpr int kTimeDigits = 8;
constexpr std::size_t kKeyLength = kTimeDigits + 12;

}  // namespace

std::string PushKeys::Next(std::chrono::system_clock::time_point now) {
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()).count();
  if (milliseconds > milliseconds_) {
    milliseconds_ = milliseconds;
    for (int& digit : tail_) digit = random_.Range(0, kBase);
  } else {
    // Adds one with carry: a tail ending in 5, 63 then ends in 6, 0.
    for (auto digit = tail_.rbegin(); digit != tail_.rend() && ++*digit == kBase; ++digit) *digit = 0;
  }

  std::string key;
  // Lowest digit first, each put in front; 64 ms gives "------0-", which TimeOf reads as 1 * 64 +
  // 0.
  for (auto rest = static_cast<std::uint64_t>(milliseconds_); key.size() < kTimeDigits; rest /= kBase) {
    key.insert(key.begin(), kDigits[rest % kBase]);
  }
  for (const int digit : tail_) key += kDigits[digit];
  return key;
}

}  // namespace dunmere::db

namespace dunmere::db {

std::optional<std::chrono::milliseconds> PushKeys::TimeOf(std::string_view key) {
  if (key.size() != kKeyLength || key.find_first_not_of(kDigits) != std::string_view::npos) return std::nullopt;
  std::int64_t milliseconds = 0;
  for (const char digit : key.substr(0, kTimeDigits)) milliseconds = milliseconds * kBase + kDigits.find(digit);
  return std::chrono::milliseconds(milliseconds);
}

}  // namespace dunmere::db
