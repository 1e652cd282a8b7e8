#pragma once

#include "core/Clock.h"

namespace dunmere {

/// From `now` to a stored date; negative once that has passed. A date that was never set has just passed.
inline std::chrono::seconds TimeLeft(std::string_view date, DateTime now) {
  return ParseDate(date).value_or(now) - now;
}

inline bool HasPassed(std::string_view date, DateTime now) { return TimeLeft(date, now).count() <= 0; }

/// "05:59:12", and no less than zero.
std::string CountdownText(std::string_view date, DateTime now);

}  // namespace dunmere
