/*
 * Supplies the shipped tables and settings, and bases for an early and a late game built from
 * them. Tables and settings are loaded on first use and then shared by the whole process, so
 * callers get them as const. Each base is a fresh value that depends on its seed.
 */
#pragma once

#include "core/Folders.h"
#include "core/NumberText.h"
#include "core/Settings.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/Tables.h"

// The shipped data, for tests and benchmarks that link the data layer.

namespace dunmere {

inline const Tables& RealTables() {
  static const Tables tables = OrFatal(Tables::Load(AssetFolder()));
  return tables;
}

inline const Settings& ShippedSettings() {
  static const Settings settings = OrFatal(Settings::Load(AssetFolder(), AssetFolder() / "no-data-folder"));
  return settings;
}

/// Day 1: one survivor with a pistol. Its dates are not set.
inline KVMRJSON FirstRunBase(std::uint64_t seed = 1) {
  Random random(seed);
  return OnlineHelpers::FirstBase(RealTables().names, random);
}

/// Day 120: eight rooms, 16 survivors, 100 guns, 40 defences, 40 penned zombies and 200 cards.
inline KVMRJSON LateGameBase(std::uint64_t seed = 1) {
  using namespace OnlineHelpers;
  // One generator feeds all the steps below in turn, so an added or moved draw changes everything
  // after it for the same seed.
  Random random(seed);
  KVMRJSON base = FirstBase(RealTables().names, random);
  base.day = 120;
  base.rms = kMaxRooms;
  base.zgn = kMaxPens;
  for (const Item item : AllOf<Item>()) {
    // Not every item has a counter; a null pointer skips it.
    if (int* counter = base.Counter(item)) *counter = random.Range(500, 5000);
  }
  while (base.ppl.size() < 16) {
    base.ppl.push_back(
        NewSurvivor(GenerateShortID(random), {random.Range(2.f, 8.f), -3.8f}, RealTables().names, random));
  }
  // Starts at 1 because the first base already has a gun. Guns 1 to 15 go to the survivor of the
  // same index, so the survivors must be complete by now; guns 16 to 99 get no survivor's id.
  for (int i = 1; i < 100; ++i) {
    base.guns.push_back({GetRandomGun(random), i < 16 ? base.ppl[i].id : "", random.Range(1, 101), random.Range(0, 5)});
  }
  for (int i = 0; i < 40; ++i) {
    const auto type = static_cast<FenceType>(i % kEnumCount<FenceType>);
    base.fncs.push_back({FormatFixed(GetMaxHealth(type), 1), FormatFixed(GetFenceDamage(type), 1), type,
                         FormatFixed(-0.25f * static_cast<float>(i), 3), "-4.000"});
    base.zmbs.push_back({i, GenerateShortID(random), "100.0", "0.0", 1 + i});
  }
  while (base.cards.pack.size() + base.cards.free.size() < 200) {
    base.cards.free.push_back(CardData::GetRandomCard(RealTables().cardData, random));
  }
  return base;
}

}  // namespace dunmere
