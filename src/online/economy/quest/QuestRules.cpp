/*
 * Holds the rules of the quest as functions on the record, without any interface. IsEpisodeDone
 * tests the goal that `gle` selects, and NextEpisode relies on that test before it takes payment,
 * sets up the next goal's fields and raises `gle`.
 */
#include "online/economy/quest/QuestRules.h"

#include <utility>

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere::QuestRules {
namespace {

constexpr float kStrengthPerLevel = 25;

}  // namespace

bool IsPenned(const KVMRJSON& base, int look) { return std::ranges::count(base.zmbs, look, &OnlineZZ::skin) > 0; }

bool IsEpisodeDone(const KVMRJSON& base) {
  switch (EpisodeOf(base)) {
    case Episode::Car: return base.car >= 1;
    case Episode::Map: return base.gl2 >= kMapPieces;
    case Episode::Scientist: return base.gl3 <= 0;
    case Episode::Laboratory:
      return base.rms == kMaxRooms && std::ranges::all_of(kLaboratoryCost, [&](const auto& cost) {
               return *base.Counter(cost.first) >= cost.second;
             });
    case Episode::Zombies: return std::ranges::all_of(kFirstEight, [&](int look) { return IsPenned(base, look); });
    case Episode::Vaccine: return base.gl6 == kVaccineSteps;
    case Episode::Epidemic: return OnlineHelpers::MakeFloat(base.gl7p) >= 100;
  }
  // Reached when `gle` holds a value outside the enumeration, which counts as not done.
  return false;
}

bool NextEpisode(KVMRJSON& base) {
  if (!IsEpisodeDone(base)) return false;
  switch (EpisodeOf(base)) {
    case Episode::Car: base.gl2 = 0; break;
    case Episode::Map: base.gl3 = kLabGuards; break;
    case Episode::Scientist: break;
    case Episode::Laboratory:
      for (const auto& [item, amount] : kLaboratoryCost) *base.Counter(item) -= amount;
      break;
    case Episode::Zombies:
      base.gl6 = 0;
      // IsEpisodeDone has just found every one of these looks in the pens, so each find yields a
      // real element to erase. One zombie of each look goes, and duplicates stay.
      for (const int look : kFirstEight) base.zmbs.erase(std::ranges::find(base.zmbs, look, &OnlineZZ::skin));
      break;
    case Episode::Vaccine:
      base.gl7p = FormatFixed(0, 2);
      base.gl7z.clear();
      break;
    case Episode::Epidemic: return false;
  }
  ++base.gle;
  return true;
}

bool LaunchLab(KVMRJSON& base) {
  // Either a set `raid` or a positive `rdtm` is enough. On refusal `raid` was already false, so
  // the exchange has altered nothing.
  if (!std::exchange(base.raid, false) && base.rdtm <= 0) return false;
  --base.rdtm;
  return true;
}

void SendZombies(KVMRJSON& base, const std::set<std::string>& ids) {
  const auto isSent = [&](const OnlineZZ& zombie) { return ids.contains(zombie.id); };
  // The strengths are noted before the erase, which would take the levels with it. A zombie of
  // level 3 adds 75, stored as text.
  for (const OnlineZZ& zombie : base.zmbs) {
    if (isSent(zombie)) base.gl7z.push_back(FormatFixed(static_cast<float>(zombie.lvl) * kStrengthPerLevel, 2));
  }
  std::erase_if(base.zmbs, isSent);
}

int FinalScore(const KVMRJSON& base) {
  // The product is worked out in 64 bits, where it cannot overflow before Saturate brings it back
  // to an int. Day 100 with 500 kills and 20 losses gives 48,000 plus the bonus, 1,048,000.
  return Saturate(std::int64_t{base.day} * (std::int64_t{base.kill} - base.lost) + kFinalBonus);
}

}  // namespace dunmere::QuestRules
