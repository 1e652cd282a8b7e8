#pragma once

#include "online/raid/houses/HousePlan.h"

namespace dunmere {

/// The pictures of ruins, which houses of locked survivors share, and of military houses.
const HouseArt& ArtOf(RaidHouseKind kind);

}  // namespace dunmere
