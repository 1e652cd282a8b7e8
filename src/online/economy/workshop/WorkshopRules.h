#pragma once

#include <array>
#include <optional>

#include "data/records/KVMRJSON.h"

// Guns are named by their index in the record's list.
namespace dunmere {

inline bool CanRepairGuns(const KVMRJSON& base) { return base.tls > 1; }
inline bool CanMakeGuns(const KVMRJSON& base) { return base.stnk > 0; }

/// What taking `donor` apart makes of `gun`.
OnlineGuns Repaired(const OnlineGuns& gun, const OnlineGuns& donor);
/// Two flawless guns of one weapon and level merge into one of the next level.
bool IsUpgrade(const OnlineGuns& gun, const OnlineGuns& donor);
/// The donor is used up.
void RepairGun(KVMRJSON& base, int gun, int donor);

/// The road gunsmith's price in food for bringing `gun` up to `target`: a share of the weapon's full repair. A
/// broken gun (-1) costs a hundredth more than one at 0, and no repair is free.
int GunnerRepairCost(const OnlineGuns& gun, float target);
/// The base's food covers that price.
bool CanPayGunner(const KVMRJSON& base, int gun, float target);

enum class GunnerAnswer {
  Repaired,
  NoTime,  ///< The raid has no action left.
  NoFood,
};

/// The gunsmith repairs the gun in place, wherever it is, for the price and one raid action; nothing changes unless
/// it is `Repaired`.
GunnerAnswer GunnerRepair(KVMRJSON& base, int gun, float target);

/// What is loaded into the machine tool.
struct StanokOrder {
  static constexpr int kDonors = 3;
  static constexpr int kEmpty = -1;

  /// The stored guns that are in no slot yet.
  std::vector<int> Candidates(const KVMRJSON& base) const;
  /// The highest level that the chosen scheme allows.
  int TopLevel(const KVMRJSON& base) const;
  /// Why the gun cannot be made, in the player's words; empty when it can.
  std::string Refusal(const KVMRJSON& base) const;

  // Only for an order that is not refused.
  OnlineGuns Product(const KVMRJSON& base) const;
  void CreateGun(KVMRJSON& base) const;

  std::array<int, kDonors> donors{kEmpty, kEmpty, kEmpty};
  std::optional<GunType> scheme;
  /// Also the price, in details.
  int level = 0;
};

}  // namespace dunmere
