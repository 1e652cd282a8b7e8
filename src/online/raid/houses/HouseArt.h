#pragma once

#include "online/raid/houses/HousePlan.h"

namespace dunmere {

/// The pictures of ruins, which houses of locked survivors share, and of military houses.
const HouseArt& ArtOf(RaidHouseKind kind);

/// The names `prefix`1 to `prefix``count`, such as the pictures of a house's rooms from the ground up.
std::vector<std::string> Numbered(std::string_view prefix, int count);

}  // namespace dunmere
