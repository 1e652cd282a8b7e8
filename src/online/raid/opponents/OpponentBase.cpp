/*
 * Builds an opponent's base from his record: the house, its generator, his armed survivors and his
 * fences, each made a child of the house. The generator comes before the fences because they are
 * given a reference to it through their owner.
 */
#include "online/raid/opponents/OpponentBase.h"

#include "data/rules/OnlineHelpers.h"
#include "online/combat/defences/OnlineFence.h"
#include "online/combat/defences/OnlineGenerator.h"
#include "online/raid/fighters/OnlineSurvRaid.h"

namespace dunmere {
namespace {

constexpr int kUpgraded = 2;

}  // namespace

House& BuildOpponentBase(Arena& arena, Opponent& opponent, bool isOnline) {
  World& world = arena.world;
  KVMRJSON& record = opponent.kvmrjson;
  auto& house = world.Spawn<House>();
  // The house starts out inactive, as the map's houses stay hidden until the player walks up to
  // one.
  house.SetActive(false);
  // Of his buildings only the workbench and, online, the banner are shown.
  house.Load({.bn = isOnline ? record.bn : 0, .bnt = record.bnt, .tls = record.tls, .rms = record.rms});

  // His own, which works for as long as it is built.
  auto& generator = world.Spawn<OnlineGenerator>(arena);
  generator.isRaid = true;
  generator.SetParent(&house);
  // Without a built generator the object still exists, switched off, so the fences have one to
  // refer to.
  generator.SetActive(record.gen > 0);
  if (record.gen >= kUpgraded) generator.Upgrade();

  for (int k = 0; k < Count(record.ppl); ++k) {
    const OnlinePeople& person = record.ppl[k];
    // Survivors without a gun do not defend. `k` still counts them, so the sorting ids can have
    // gaps: if the second of three is unarmed, the others get 0 and 2.
    if (!record.FindGunOf(person.id)) continue;
    auto& surv = world.Spawn<OnlineSurvRaid>(arena, record, person, SurvRaidSpawn{.isDefender = true, .sortingID = k});
    surv.SetParent(&house);
    surv.position = {OnlineHelpers::MakeFloat(person.posx), OnlineHelpers::MakeFloat(person.posy)};
  }

  const FenceOwner owner{.kvmrjson = record, .generator = generator, .isOnline = true};
  for (const OnlineFences& stored : record.fncs) world.Spawn<OnlineFence>(arena, owner, stored).SetParent(&house);
  return house;
}

}  // namespace dunmere
