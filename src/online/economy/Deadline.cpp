/*
 * Formats the time left until a stored date, showing a past date as zero.
 */
#include "online/economy/Deadline.h"

#include "data/rules/OnlineHelpers.h"

namespace dunmere {

std::string CountdownText(std::string_view date, DateTime now) {
  return OnlineHelpers::FormatSeconds(std::max(static_cast<float>(TimeLeft(date, now).count()), 0.f));
}

}  // namespace dunmere
