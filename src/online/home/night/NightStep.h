#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/Tables.h"
#include "online/home/night/NightEvents.h"

namespace dunmere {

/// The food, and the water, that one survivor needs each night.
inline constexpr int kRation = 2;

/// What a night did to the base, for the panels that tell of it.
struct NightReport {
  /// Of the traps or the filters, and what was eaten or drunk.
  struct Supply {
    int gained = 0;
    int consumed = 0;
  };
  struct Death {
    OnlinePeople survivor;
    /// A text code.
    std::string_view cause;
  };
  struct Newcomer {
    OnlinePeople survivor;
    GunType gun;
  };

  Supply food;
  Supply water;
  std::vector<Death> deaths;
  std::optional<Newcomer> newcomer;
  std::optional<NightEvent> event;

  bool PeopleChanged() const { return !deaths.empty() || newcomer || (event && event->tookPeople); }
};

/// Turns the record from the day to the night. The defences are the scene's to write.
NightReport NightStep(KVMRJSON& base, const Tables& tables, Random& random);

/// The yield of the four gathering places.
void CraftResources(KVMRJSON& base, Random& random);

}  // namespace dunmere
