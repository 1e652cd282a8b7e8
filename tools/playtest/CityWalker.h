#pragma once

#include <optional>
#include <set>

#include "online/city/CityTrip.h"

namespace dunmere {

/// How a careful player finds the way through a city building: on to the nearest room that the squad has not been
/// in, deeper first. The first move of the shortest way there from the squad's room, or none when it has seen them
/// all.
std::optional<CityMove> NextMove(const CityTrip& trip, const std::set<const OnlineRoom*>& seen);

}  // namespace dunmere
