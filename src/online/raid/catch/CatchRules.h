#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

/// Catching zombies with darts in a raid, for the pens at home.
namespace dunmere::CatchRules {

/// Every sight has these, and one more for each dart upgrade.
inline constexpr int kBaseDarts = 3;

/// Why a catch cannot begin, as a text code: no raid time, no pen, or no room in the pens.
std::optional<std::string_view> CatchRefusal(const KVMRJSON& base);

/// How many wander on the field.
int FieldSize(Random& random);

/// One of the field's zombies, as it is when it is caught.
struct FieldZombie {
  int skin = 0;
  int lvl = 1;
  int health = 15;
  int exp = 0;
  /// Quicker for higher levels; 1 at level 1.
  float speedFactor = 1;
  /// 1 to 3: the ordinary ways of walking.
  int gait = 1;
};

/// Mostly levels 1 to 3; one in ten is of level 4 or 5.
FieldZombie RollFieldZombie(Random& random);

/// The pen's new zombie, with an id of its own.
OnlineZZ Caught(const FieldZombie& zombie, Random& random);

/// Pens the catch in its order while there is room, and counts every one caught towards the task. Returns how many
/// went in; the others are let go.
int PenCatch(KVMRJSON& base, const std::vector<OnlineZZ>& caught);

/// The looks that the wanted orders ask for, in their order.
std::vector<int> WantedLooks(const KVMRJSON& base);
/// For each of the eight first ill that the quest's zombie episode needs: whether the pens lack it. All false in every
/// other episode.
std::vector<bool> MissingQuestLooks(const KVMRJSON& base);

}  // namespace dunmere::CatchRules
