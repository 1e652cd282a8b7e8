#pragma once

#include <array>

#include "data/records/Item.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

/// One of the base's four gathering places, where the workers draw from its stock.
struct GatheringPlace {
  const char* name;
  CraftPlace KVMRJSON::* place;
  /// Its name's text code.
  const char* headerCode;
  const char* picture;
  Item yield;
  const char* toolIcon;
};

/// In the order that the base lists them, and that a raid draws them.
inline constexpr std::array<GatheringPlace, 4> kGatheringPlaces = {{
    {"Lake", &KVMRJSON::lake, "crftlake", "gathering/lake", Item::Food, "gathering/rod"},
    {"Well", &KVMRJSON::well, "crftwell", "gathering/well", Item::Water, "gathering/bucket"},
    {"Forester", &KVMRJSON::frst, "crftfrstr", "gathering/forester", Item::Wood, "gathering/saw"},
    {"Mine", &KVMRJSON::mine, "crftmine", "gathering/mine", Item::Metal, "gathering/pick"},
}};

}  // namespace dunmere
