#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Random.h"
#include "data/cloud/CloudRequest.h"
#include "data/records/KVMRJSON.h"
#include "data/records/OnlineUser.h"

namespace dunmere {

struct Names;

// Other players' bases, as a raid holds them. Nothing of them is ever written back.

/// A base has two survivors a room.
inline constexpr int kMostOpponentSurvivors = 2 * kMaxRooms;
/// Far more than any base can place, yet few enough to build and fight in a frame.
inline constexpr int kMostOpponentGuns = 200;
inline constexpr int kMostOpponentFences = 100;

/// Another player's base, or one made up in its place.
struct Opponent {
  /// Empty for a made-up base.
  std::string userID;
  OnlineUser user;
  KVMRJSON kvmrjson;

  /// Made up: the offline game's, or where too few players were found. Beating it earns no rating.
  bool IsGenerated() const { return userID.empty(); }
};

/// Those sampled profiles that may be raided, in their order: the player's own is not among them.
std::vector<Keyed<OnlineUser>> RaidableProfiles(std::vector<Keyed<OnlineUser>> profiles, std::string_view myUserID);

/// What becomes of another player's gun that is stored at condition 0, which his own game never leaves unused.
enum class StoredZero {
  /// It is shown, fought with and looted in some condition: a raid's way.
  ShownInSomeCondition,
  /// It stays at 0 for whoever settles it: a battle wins it in a condition of its own.
  Kept,
};

/// Makes another player's record, already through the entry check, fit to build, fight and loot: every survivor
/// stands inside the base with one gun of his own, and the lists are of a size a base can have.
void CleanOpponent(KVMRJSON& base, Random& random, StoredZero zero = StoredZero::ShownInSomeCondition);

/// Another player's profile, already through the entry check, as the raid shows it: a nick of a length that can be
/// typed. Show it with `Literal`, as it was typed.
void CleanProfile(OnlineUser& user);

/// A base and a player made up from nothing.
Opponent GenerateOpponent(const Names& names, Random& random);

/// The gun that the player takes from a beaten base, in storage. Its condition and level are those the player's own
/// guns can have.
OnlineGuns AwardGun(const OnlineGuns& opponentGun);

}  // namespace dunmere
