/*
 * Changes the record in memory when a game is lost, given a second chance or reset; saving is left
 * to the callers.
 */
#include "online/scene/ending/EndingRules.h"

#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr int kRaidHours = 8;
constexpr int kLeastCityFuel = 5;
constexpr int kMostCityFuel = 35;

}  // namespace

GameResult LoseBase(KVMRJSON& base, const Names& names, Random& random) {
  // Copied before the record is changed, so that the panel shows the lost game's figures.
  const GameResult result{base.day, base.kill, base.lost};
  base.ppl.clear();
  OnlineHelpers::GameOverData(base, names, random);
  return result;
}

bool NoteScore(OfflineScore& best, int score) {
  // An equal score is no new best: 40 against 40 changes nothing.
  if (score <= best.score) return false;
  best = {.score = score, .highscore = true};
  return true;
}

void BeginNight(KVMRJSON& base, Random& random) {
  base.isd = false;
  base.raid = true;
  base.rdtm = kRaidHours;
  // The upper bound is exclusive, hence the + 1: 5 to 35.
  base.city = random.Range(kLeastCityFuel, kMostCityFuel + 1);
}

KVMRJSON SecondChanceBase(KVMRJSON clvrjson, Random& random) {
  clvrjson.clvr = false;
  BeginNight(clvrjson, random);
  return clvrjson;
}

void ResetOnlineBase(KVMRJSON& base, const Names& names, Random& random) {
  const KVMRJSON old = std::move(base);
  base = OnlineHelpers::FirstBase(names, random);
  // Copies each listed field back from the old base. A field left out takes its first-day value.
  const auto keep = [&](auto... fields) { ((base.*fields = old.*fields), ...); };
  using Base = KVMRJSON;
  keep(&Base::raid, &Base::wrkrs, &Base::rdtm, &Base::city, &Base::rpr, &Base::tic, &Base::ticz, &Base::dltm,
       &Base::dld, &Base::wtm, &Base::trdr, &Base::mrkt);
}

}  // namespace dunmere
