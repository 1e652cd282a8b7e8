/*
 * Picks the raid team, sets its stock aside, starts the raid and swaps guns. The team isn't kept
 * as a list: ChooseTeam sets the `inRaid` flags, and Team and StartRaid read them back.
 * ChooseTeam, StartRaid and SwapGun finish their checks before the first write, so a refusal
 * leaves the record as it was.
 */
#include "classic/rules/TeamRules.h"

#include <algorithm>

#include "classic/rules/ClassicGunRules.h"
#include "core/Math.h"

namespace dunmere::classic {
namespace {

template <class Person, class Record>
std::vector<Person*> AllOf(Record& record) {
  // The pointers lead into the record, so adding or removing people can leave them dangling.
  std::vector<Person*> all = {&record.player};
  for (auto& person : record.people) all.push_back(&person);
  return all;
}

int GunIndexOf(const KVMRXML& record, std::string_view id) {
  const auto found = std::ranges::find(record.guns, id, &Guns::Owner);
  return found == record.guns.end() ? -1 : static_cast<int>(found - record.guns.begin());
}

}  // namespace

std::vector<const People*> Candidates(const KVMRXML& record) { return AllOf<const People>(record); }
std::vector<People*> Candidates(KVMRXML& record) { return AllOf<People>(record); }

void ClearTeam(KVMRXML& record) {
  for (People* person : Candidates(record)) person->inRaid = false;
}

std::vector<const People*> Team(const KVMRXML& record) {
  std::vector<const People*> team = Candidates(record);
  std::erase_if(team, [](const People* person) { return !person->inRaid; });
  return team;
}

std::optional<std::string> ChooseTeam(KVMRXML& record, const std::vector<bool>& ticked) {
  const std::vector<People*> candidates = Candidates(record);
  const auto rows = static_cast<std::ptrdiff_t>(std::min(ticked.size(), candidates.size()));
  if (std::count(ticked.begin(), ticked.begin() + rows, true) > record.actions) return "brigadetoobig";
  // Candidates past the end of `ticked` get no flag from the loop below, so everybody is cleared
  // first.
  ClearTeam(record);
  for (std::ptrdiff_t row = 0; row < rows; ++row) candidates[row]->inRaid = ticked[row];
  return std::nullopt;
}

int ReserveMore(int reserved, int stock, int step) {
  // With 20 reserved, a stock of 23 and a step of 5, 25 is too many and the result is 21.
  if (stock >= reserved + step) return reserved + step;
  return stock >= reserved + 1 ? reserved + 1 : reserved;
}

int ReserveLess(int reserved, int step) {
  // 3 reserved with a step of 5 gives 2, then 1, then 0.
  if (reserved - step >= 0) return reserved - step;
  return reserved > 0 ? reserved - 1 : reserved;
}

std::optional<RaidRefusal> StartRaid(KVMRXML& record, const RaidPlan& plan) {
  // Either bullets or medkits alone are enough to go.
  if (plan.bullets == 0 && plan.medkits == 0) return RaidRefusal{"raidbulletsno"};
  const int members = Count(Team(record));
  if (members == 0) return RaidRefusal{"brigadeno"};
  if (record.raidmaxtime < plan.hours) return RaidRefusal{"raidmaxtime", record.raidmaxtime};
  // Checked again here, since the stock and the actions may have changed since they were chosen.
  if (members > record.actions) return RaidRefusal{"brigadetoobig"};
  if (plan.bullets < 0 || plan.medkits < 0 || plan.bullets > record.bullets || plan.medkits > record.medkits)
    return RaidRefusal{"raidbulletsno"};
  record.raidmaxtime -= plan.hours;
  record.raidcurrenttime = plan.hours;
  record.raidbullets = plan.bullets;
  record.raidmedkits = plan.medkits;
  record.bullets -= plan.bullets;
  record.medkits -= plan.medkits;
  // Each member costs one action, which is why the team may not outnumber them.
  record.actions -= members;
  return std::nullopt;
}

bool CanSwapGun(const KVMRXML& record, std::string_view id, int index) {
  if (index < 0 || index >= Count(record.guns)) return false;
  const Guns& gun = record.guns[index];
  // The player may receive sniper rifles only. That also limits others: whoever wants his gun must
  // have a sniper rifle to give him in return.
  if (id == record.player.ID) return gun.Owner != id && IsSniperRifle(gun.Gun);
  if (gun.Owner != record.player.ID) return true;
  const Guns* own = GunOf(record, id);
  return own && IsSniperRifle(own->Gun);
}

bool SwapGun(KVMRXML& record, std::string_view id, int index) {
  const int own = GunIndexOf(record, id);
  // Someone without a gun has nothing to hand back, so no swap takes place.
  if (own < 0 || !CanSwapGun(record, id, index)) return false;
  // Copied before either owner is overwritten. An empty holder means the storage, which then gets
  // the person's old gun.
  const std::string holder = record.guns[index].Owner;
  record.guns[own].Owner = holder;
  record.guns[index].Owner = std::string(id);
  return true;
}

}  // namespace dunmere::classic
