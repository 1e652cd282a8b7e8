#pragma once

#include <optional>
#include <set>
#include <string>

#include "data/records/KVMRJSON.h"

namespace dunmere {

inline constexpr int kZombieLevelExp = 100;

/// The experience that `eater` gets out of `food`.
float FeedGain(const KVMRJSON& base, const OnlineZZ& eater, const OnlineZZ& food);

struct Meal {
  OnlineZZ before;
  float gain = 0;
};

/// The zombie eats the chosen ones in the pens' order, until it has enough for the top level. Nothing when it ate none.
std::optional<Meal> FeedZombie(KVMRJSON& base, const std::string& eaterId, const std::set<std::string>& chosenIds);

/// Counts a meal's experience into a level's bar, a little at each step.
struct UpgradeBar {
  int tExp = 0;  ///< Still to be counted in.
  int zLvl = 1;
  float value = 0;

  bool IsDone() const { return tExp <= 0; }
  bool IsFull() const { return value >= kZombieLevelExp; }
  void Step();
  void LevelUp();
};

}  // namespace dunmere
