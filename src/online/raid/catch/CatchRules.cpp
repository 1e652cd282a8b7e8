/*
 * Decides whether a catch may begin, rolls the zombies that wander on its field, and turns those
 * darted into rows for the pens. The functions hold no state: chance comes from the Random passed
 * in, and what is known of the player from the base record. PenCatch is the one that changes that
 * record.
 */
#include "online/raid/catch/CatchRules.h"

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/economy/quest/QuestRules.h"
#include "online/raid/RaidHours.h"

namespace dunmere::CatchRules {
namespace {

constexpr int kLeastZombies = 8;
constexpr int kMostZombies = 24;
constexpr int kLeastHealth = 15;
constexpr float kHighLevelChance = 0.1f;

}  // namespace

std::optional<std::string_view> CatchRefusal(const KVMRJSON& base) {
  if (!RaidHours::HasHour(base)) return "ocatchnotime";
  if (base.zgn <= 0) return "ocatchnozagon";
  if (!base.HasPenRoom()) return "ocatchnoplace";
  return std::nullopt;
}

// Range leaves out its top, hence the + 1: 8 to 24 wander.
int FieldSize(Random& random) { return random.Range(kLeastZombies, kMostZombies + 1); }

FieldZombie RollFieldZombie(Random& random) {
  FieldZombie zombie;
  zombie.skin = random.Range(0, kLookCount);
  zombie.lvl = random.Range(1, 4);
  // A roll above 0.9 replaces the ordinary level with 4 or 5. The level must be settled before the
  // health, whose top grows with it: 74 at level 1, 174 at level 5.
  if (random.Value() > 1 - kHighLevelChance) zombie.lvl = random.Range(4, 6);
  // From 15 up to lvl * 25 + 49, the top included.
  zombie.health = random.Range(kLeastHealth, zombie.lvl * 25 + 49 + 1);
  zombie.exp = random.Range(0, 100);
  // A quarter more for each level above the first, so level 5 goes at 2.
  zombie.speedFactor = static_cast<float>(zombie.lvl - 1) * 0.25f + 1;
  zombie.gait = random.Range(1, 4);
  return zombie;
}

OnlineZZ Caught(const FieldZombie& zombie, Random& random) {
  return {.skin = zombie.skin,
          .id = OnlineHelpers::GenerateShortID(random),
          .hp = FormatFixed(static_cast<float>(zombie.health), 1),
          .exp = FormatFixed(static_cast<float>(zombie.exp), 1),
          .lvl = zombie.lvl};
}

int PenCatch(KVMRJSON& base, const std::vector<OnlineZZ>& caught) {
  int penned = 0;
  for (const OnlineZZ& zombie : caught) {
    if (!base.HasPenRoom()) break;
    base.zmbs.push_back(zombie);
    ++penned;
  }
  // Counts the whole catch, not penned: with five caught and room for two, this adds five and the
  // function returns 2.
  base.t3p += static_cast<int>(caught.size());
  return penned;
}

std::vector<int> WantedLooks(const KVMRJSON& base) {
  std::vector<int> looks;
  for (const OnlineWanted& order : base.wnt) looks.push_back(order.zid);
  return looks;
}

std::vector<bool> MissingQuestLooks(const KVMRJSON& base) {
  std::vector<bool> missing(QuestRules::kFirstEight.size(), false);
  // The list keeps its full length here too, so its indexes still match kFirstEight.
  if (QuestRules::EpisodeOf(base) != Episode::Zombies) return missing;
  for (std::size_t j = 0; j < missing.size(); ++j) missing[j] = !QuestRules::IsPenned(base, QuestRules::kFirstEight[j]);
  return missing;
}

}  // namespace dunmere::CatchRules
