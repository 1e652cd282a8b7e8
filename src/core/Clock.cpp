/*
 * Turns wall-clock times into fixed-width text and back, and reads the current one from the
 * system.
 */
#include "core/Clock.h"

#include <fmt/core.h>

#include <ctime>

#include "core/NumberText.h"

namespace dunmere {

using namespace std::chrono;

std::string FormatDate(DateTime time) {
  // Rounds down even before 1970, so the time of day is never negative.
  const local_days midnight = floor<days>(time);
  const year_month_day date{midnight};
  const hh_mm_ss clock{time - midnight};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    // A '0' in the shape stands for any digit; other characters must match exactly. This is why
    // the fields below are read without a test.
    const bool fits = kShape[i] == '0' ? text[i] >= '0' && text[i] <= '9' : text[i] == kShape[i];
    if (!fits) return std::nullopt;
  }
  const auto field = [&](int at, int length) { return *ParseInt(text.substr(at, length)); };
  const year_month_day date = year{field(0, 4)} / field(5, 2) / field(8, 2);
  const hours hour{field(11, 2)};
  const minutes minute{field(14, 2)};
  const seconds second{field(17, 2)};
  // Refuses dates such as 2026-02-30, and also hour 24 and second 60.
  if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
  return local_days{date} + hour + minute + second;
}

DateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC: 16:05 UTC with 7200 becomes 18:05.
  return DateTime{seconds{now + local.tm_gmtoff}};
}

}  // namespace dunmere
