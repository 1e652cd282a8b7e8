#pragma once

#include <string>

#include "data/records/Kinds.h"

namespace dunmere {

/// An offer on the market: what is given, then (with "w") what is wanted for it.
struct OnlineMarket {
  static constexpr int kOpen = 0;
  static constexpr int kBought = 1;

  int stts = kOpen;
  std::string lot;  ///< An Item by name.
  GunType gun = GunType::AK47;
  int cnt = 0;
  int hp = 0;
  int lvl = 0;
  std::string wlot;
  GunType wgun = GunType::AK47;
  int wcnt = 0;
  int whp = 0;
  int wlvl = 0;

  /// Both sides name items and weapons that exist.
  bool IsKnown() const;
  void Sanitize();

  DUNMERE_FIELDS(stts, lot, gun, cnt, hp, lvl, wlot, wgun, wcnt, whp, wlvl)
  bool operator==(const OnlineMarket&) const = default;
};

}  // namespace dunmere
