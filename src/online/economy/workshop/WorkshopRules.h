#pragma once

#include <array>
#include <optional>

#include "data/records/KVMRJSON.h"

// Guns are named by their index in the record's list.
namespace dunmere {

inline constexpr int kTopUpgradeLevel = 10;

inline bool CanRepairGuns(const KVMRJSON& base) { return base.tls > 1; }
inline bool CanMakeGuns(const KVMRJSON& base) { return base.stnk > 0; }

/// What taking `donor` apart makes of `gun`.
OnlineGuns Repaired(const OnlineGuns& gun, const OnlineGuns& donor);
/// Two flawless guns of one weapon and level merge into one of the next level.
bool IsUpgrade(const OnlineGuns& gun, const OnlineGuns& donor);
/// The donor is used up.
void RepairGun(KVMRJSON& base, int gun, int donor);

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
