/*
 * Plays a catch from the map: fills the road with scenery and zombies, gives control to the scope,
 * and settles the catch when the scope reports it is complete. Zombies report themselves as they
 * are caught, and their records gather in `catchedZombies_` until the end. Only then are they
 * penned, shown on the award panel and saved. The field's objects live in the raid's shared world,
 * so closing must remove them again.
 */
#include "online/raid/catch/CatchField.h"

#include "engine/world/SpriteObject.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/Layers.h"
#include "online/combat/house/HouseLayout.h"
#include "online/raid/RaidHours.h"
#include "online/raid/catch/ZombieCatch.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kFieldLeft = -8.5f;
constexpr float kFieldRight = 7.7f;
/// Where the zombies stand: on the road, some a step further back.
constexpr float kStandHigh = kGroundY + kStandingHeight;
constexpr float kStandLow = kStandHigh - 0.09f;

/// What stands about the field: behind the zombies, and a few tufts in front of them.
struct Prop {
  const char* picture;
  float x;
  bool inFront;
};
// The scenery reaches past both ends of the stretch where zombies stand, -8.5 to 7.7.
constexpr Prop kProps[] = {
    {"catch/field/fence", -14.5f, false}, {"catch/field/hay", -10.2f, false},  {"catch/field/sign", -5.6f, false},
    {"catch/field/fence", -2.1f, false},  {"catch/field/wreck", 3.4f, false},  {"catch/field/hay", 9.3f, false},
    {"catch/field/fence", 13.2f, false},  {"catch/field/fence", 17.6f, false}, {"catch/field/grass", -12.f, true},
    {"catch/field/grass", -7.3f, true},   {"catch/field/grass", -1.4f, true},  {"catch/field/grass", 4.9f, true},
    {"catch/field/grass", 11.5f, true},   {"catch/field/grass", 16.8f, true},
};

}  // namespace

CatchField::CatchField(RaidContext& raid, OutingResultPanel& awardPanel) : raid_(raid), awardPanel_(awardPanel) {
  scope_.complete = [this] { CloseCatchZombies(); };
}

void CatchField::CatchZombies(int houseID) {
  KVMRJSON& base = raid_.scene.kvmrjson;
  // A refusal returns before anything is spawned or spent.
  if (const auto refusal = CatchRules::CatchRefusal(base)) return raid_.scene.WarningOpen(Tr(*refusal));
  currentHouse_ = houseID;
  SpawnField();
  RaidHours::SpendHour(base);
  raid_.loadRes();
  // The last catch's records go before the scope is enabled; otherwise they would be penned a
  // second time.
  catchedZombies_.clear();
  scope_.SetDarts(base.dro);
  scope_.wantedLooks = CatchRules::WantedLooks(base);
  scope_.questMissing = CatchRules::MissingQuestLooks(base);
  scope_.Enable();
}

void CatchField::SpawnField() {
  World& world = raid_.arena.world;
  for (const Prop& prop : kProps) {
    // Tufts in front are drawn just below the effects, the rest at the yard's order.
    scenery_.push_back(
        &world.Spawn<SpriteObject>(prop.picture, prop.inFront ? kEffectOrder - 1 : kYardOrder, Vec2{prop.x, kGroundY}));
  }
  Random& random = raid_.scene.random;
  const int count = CatchRules::FieldSize(random);
  for (int i = 0; i < count; ++i) {
    const CatchRules::FieldZombie zombie = CatchRules::RollFieldZombie(random);
    const Vec2 at{random.Range(kFieldLeft, kFieldRight), random.Range(kStandLow, kStandHigh)};
    auto& figure = world.Spawn<ZombieCatch>(raid_.arena.effects, raid_.scene.tables.zombieData[zombie.skin], zombie,
                                            random.Range(2, 10));
    figure.position = at;
    // The record is made at the moment of the catch, from the figure's own rolled zombie, so it no
    // longer depends on the figure.
    figure.onCaught = [this](const ZombieCatch& caught) {
      catchedZombies_.push_back(CatchRules::Caught(caught.zombie, raid_.scene.random));
    };
  }
}

void CatchField::CloseCatchZombies() {
  for (Object* object : raid_.arena.world.FindByTag(kEnemyTag)) {
    // The enemy tag is not proof of a field zombie, so the type is checked and other enemies are
    // left alone.
    if (dynamic_cast<ZombieCatch*>(object)) object->Destroy();
  }
  // The list holds plain pointers, so it is emptied as soon as its objects are destroyed.
  for (Object* object : scenery_) object->Destroy();
  scenery_.clear();

  KVMRJSON& base = raid_.scene.kvmrjson;
  // The panel is the one that attack results use, so earlier lines are cleared first.
  awardPanel_.Clear();
  awardPanel_.SetTitle("ocatchtitle");
  for (const OnlineZZ& zombie : catchedZombies_)
    awardPanel_.Add({{.kind = SettlementLine::Kind::Caught, .zombie = zombie}});
  CatchRules::PenCatch(base, catchedZombies_);
  awardPanel_.Open();
  // The event is done with even when nothing was caught, and before the save.
  disableEvent(currentHouse_);
  raid_.loadRes();
  raid_.scene.SaveDataOffline();
}

}  // namespace dunmere
