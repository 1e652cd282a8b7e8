#pragma once

#include <optional>

#include "core/Clock.h"
#include "core/Random.h"
#include "online/items/Goods.h"

/// The daily chain, the tasks, and the loot boxes that both pay in. A box has from 0 to 3 stars.
namespace dunmere::RewardRules {

inline constexpr int kTaskCount = 11;

/// A pile of a resource or details, or a gun.
Goods DrawLoot(int stars, Random& random);
/// What the open box says of its prize: "Wood: 68", or the gun's line.
std::string LootText(const Goods& prize);

int DailyStars(int slot);
/// Starts the chain again, due at once, when it has never begun or its reward was left lying for too long.
void CheckDaily(KVMRJSON& base, DateTime now);
/// Moves the chain on, and gives the stars of the box; nothing before it is due.
std::optional<int> GetDaily(KVMRJSON& base, DateTime now);

struct Task {
  int level;     ///< How many of its rewards were taken.
  int progress;  ///< No more than the target.
  int target;
  bool isComplete;
  std::string titleCode;
};

/// Tasks are numbered from 1.
Task TaskOf(const KVMRJSON& base, int taskID);
/// How many have a reward waiting.
int CheckTasks(const KVMRJSON& base);
/// Raises the task's level, and gives the stars of the box; nothing unless it is complete.
std::optional<int> GetTask(KVMRJSON& base, int taskID);

}  // namespace dunmere::RewardRules
