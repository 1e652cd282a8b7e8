#include "online/home/night/NightStep.h"

#include "data/rules/OnlineHelpers.h"
#include "online/home/cycle/StartUpRules.h"
#include "online/home/night/QuestStep.h"
#include "online/home/night/TraderStock.h"
#include "online/scene/ending/EndingRules.h"

namespace dunmere {
namespace {

constexpr int kLeastWorkerYield = 4;
constexpr int kMostWorkerYield = 12;
constexpr int kMostTrapYield = 2;
constexpr int kPlacesPerRoom = kSurvivorsPerRoom;
constexpr int kLeastNewcomerCondition = 25;
constexpr int kRaidHoursWithCar = 14;
constexpr int kShotgunDay = 2;
constexpr int kNightsPerEvent = 4;

int SumOfDraws(int draws, int least, int most, Random& random) {
  int sum = 0;
  for (int i = 0; i < draws; ++i) sum += random.Range(least, most + 1);
  return sum;
}

void Gather(CraftPlace& place, int& resource, Random& random) {
  if (place.ppl < 1 || place.tls < place.ppl) return;
  place.last = std::min(SumOfDraws(place.ppl, kLeastWorkerYield, kMostWorkerYield, random), place.ttl);
  place.ttl -= place.last;
  resource += place.last;
}

/// With an expert at the base, none comes up empty.
int EmptyTraps(const KVMRJSON& base, int traps, PeopleSpec expert, Random& random) {
  return SumOfDraws(traps, OnlineHelpers::HaveSpec(expert, base.ppl) ? 1 : 0, kMostTrapYield, random);
}

void Upkeep(KVMRJSON& base, NightReport& report, Random& random) {
  const auto serve = [&](int& stock, NightReport::Supply& supply, std::string_view cause) {
    if (stock > 0) {
      const int ration = std::min(stock, kRation);
      stock -= ration;
      supply.consumed += ration;
    } else if (!base.ppl.empty() && random.Range(0, 2) == 1) {
      report.deaths.push_back({Bury(base, random.Pick(base.ppl).id), cause});
    }
  };
  // Each death spares the others one round.
  for (int round = 0; round < Count(base.ppl); ++round) {
    serve(base.food, report.food, "diedhunger");
    serve(base.wtr, report.water, "diedthirst");
  }
}

std::optional<NightReport::Newcomer> Welcome(KVMRJSON& base, const Names& names, Random& random) {
  using namespace OnlineHelpers;
  if (Count(base.ppl) >= kPlacesPerRoom * base.rms) return std::nullopt;
  const GunType gun = GetRandomBadGun(random);
  const std::string id = GenerateShortID(random);
  base.ppl.push_back(NewSurvivor(id, {random.Range(5.01f, 6.51f), -4}, names, random));
  base.guns.push_back({gun, id, random.Range(kLeastNewcomerCondition, kFullCondition + 1), 0});
  return NightReport::Newcomer{base.ppl.back(), gun};
}

void SetBudgets(KVMRJSON& base, Random& random) {
  BeginNight(base, random);
  if (base.car <= 0) return;
  base.rdtm = kRaidHoursWithCar;
  base.btl = 1;
  GenerateRide(base, random);
}

std::optional<NightEvent> DrawEvent(KVMRJSON& base, const GunsData& gunsData, Random& random) {
  NightEvents events(base, gunsData, random);
  if (base.day == kShotgunDay) return events.GetShotgunEvent();
  return random.Range(0, kNightsPerEvent) == 0 ? events.RandomEvent() : std::nullopt;
}

}  // namespace

void CraftResources(KVMRJSON& base, Random& random) {
  Gather(base.lake, base.food, random);
  Gather(base.well, base.wtr, random);
  Gather(base.frst, base.wood, random);
  Gather(base.mine, base.mtl, random);
}

NightReport NightStep(KVMRJSON& base, const Tables& tables, Random& random) {
  NightReport report;
  CraftResources(base, random);
  report.food.gained = EmptyTraps(base, base.trp, PeopleSpec::Hunter, random);
  report.water.gained = EmptyTraps(base, base.fltr, PeopleSpec::Scout, random);
  base.food += report.food.gained;
  base.wtr += report.water.gained;
  Upkeep(base, report, random);
  report.newcomer = Welcome(base, tables.names, random);
  SetBudgets(base, random);
  base.trdr = TraderStock(base, tables.cardData, random);
  report.event = DrawEvent(base, tables.gunsData, random);
  QuestStep(base, random);
  return report;
}

}  // namespace dunmere
