/*
 * Books the results of a fight into the base's record: kills with their experience, loot, and
 * survivors lost. The counters change through Add, which holds them at their limit.
 */
#include "online/combat/rules/Casualties.h"

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr float kExpPerKill = 15;

struct Loot {
  /// From `min` up to but without `end`.
  struct Amount {
    int min;
    int end;
  };

  Item item;
  // The end is left out, so {1, 3} gives 1 or 2, and {10, 11} is always 10.
  Amount normal{1, 3};
  Amount special{10, 30};
};

constexpr std::array<Loot, 7> kLoot{{
    {Item::Bullets, {1, 5}, {10, 50}},
    {Item::Food},
    {Item::Water},
    {Item::Medkits, {1, 2}, {10, 11}},
    {Item::Metal},
    {Item::Wood},
    {Item::Stone},
}};

// Widened to 64 bits first, so that the sum itself cannot overflow before it is cut back.
void Add(int& counter, int amount = 1) { counter = Saturate(std::int64_t{counter} + amount); }

}  // namespace

void CountKill(KVMRJSON& base, std::string_view killerID) {
  Add(base.kill);
  Add(base.ticz);
  Add(base.t1p);
  // The fence's kills count for the base, but there is no survivor to earn experience.
  if (killerID == kFenceKiller) return;
  if (OnlinePeople* killer = base.FindSurvivor(killerID)) {
    // Experience is stored as text: "10.00" becomes "25.00".
    killer->exp = FormatFixed(OnlineHelpers::MakeFloat(killer->exp) + kExpPerKill, 2);
  }
}

Item TakeLoot(KVMRJSON& base, ZombieType ztype, Random& random) {
  const Loot& loot = random.Pick(kLoot);
  const Loot::Amount amount = ztype == ZombieType::Normal ? loot.normal : loot.special;
  Add(*base.Counter(loot.item), random.Range(amount.min, amount.end));
  return loot.item;
}

std::optional<OnlinePeople> CountLoss(KVMRJSON& base, std::string_view peopleID) {
  const auto row = std::ranges::find(base.ppl, peopleID, &OnlinePeople::id);
  if (row == base.ppl.end()) return std::nullopt;
  // Moved out before the erase, which destroys the row and would leave nothing to return.
  OnlinePeople person = std::move(*row);
  base.ppl.erase(row);
  Add(base.lost);
  Add(base.t4p);
  return person;
}

}  // namespace dunmere
