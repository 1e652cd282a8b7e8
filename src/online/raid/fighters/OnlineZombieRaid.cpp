/*
 * Gives a raid's zombies their two sets of manners: defenders patrol or stand until they find a
 * survivor, and pen zombies press on through the base. The spawn's isDefender decides look, kind,
 * speed, goals and what a death costs. Movement and biting come from ZombieBody, steered by the
 * style from StyleOf and the goal from CheckDestination. OnDeath writes to the arena's record, as
 * a kill for a defender or a lost row for a pen zombie.
 */
#include "online/raid/fighters/OnlineZombieRaid.h"

#include "engine/draw/DrawList.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/rules/Casualties.h"
#include "online/raid/fighters/RaidSide.h"
#include "ui/widgets/Slider.h"

namespace dunmere {
namespace {

constexpr float kPace = 0.6f;
/// Of the defenders, those that stand still until something wakes them.
constexpr float kStandingShare = 0.67f;
constexpr ZombieStyle::Range kVoicePause{5.51f, 21.51f};
/// A pen zombie is heard as soon as it is let go.
constexpr ZombieStyle::Range kFirstAttackerVoice{0.51f, 2.51f};

constexpr Vec2 kBarSize{0.7f, 0.1f};
constexpr float kBarHeight = 1.05f;
constexpr float kBarOutline = 0.018f;

// A pen zombie keeps the look of its row, while a defender's is drawn by chance, from the
// soldiers' looks if it is military.
int LookOf(const ZombieRaidSpawn& spawn, const Arena& arena, Random& random) {
  if (!spawn.isDefender) return spawn.skin;
  if (spawn.isMilitary) return random.Pick(OnlineZombieRaid::kMilitaryLooks);
  return random.Range(0, Count(arena.tables.zombieData.looks));
}

}  // namespace

ZombieStyle OnlineZombieRaid::StyleOf(const ZombieRaidSpawn& spawn) {
  const bool isDefender = spawn.isDefender;
  const RaidSide side = RaidSide::Of(isDefender);
  return {
      .layer = side.layer,
      .tag = side.tag,
      .enemies = side.enemies,
      // Only a pen zombie bites defences.
      .obstacles = isDefender ? Layers{0} : kBlockLayer,
      .blast = kRaidLayer | kEnemyLayer,
      .pace = kPace,
      .speedFactor = {{{0.99f, 1.31f}, {0.99f, 1.31f}, {4.51f, 8.51f}, {1.99f, 2.31f}}},
      .voicePause = kVoicePause,
      .firstVoicePause = isDefender ? kVoicePause : kFirstAttackerVoice,
      .fencesHeadshot = spawn.isLab,
      .toxicClosesIn = false,
  };
}

// A pen zombie is of the normal kind whatever ztype says.
OnlineZombieRaid::OnlineZombieRaid(World& world, Arena& arena, const ZombieRaidSpawn& spawn)
    : ZombieBody(world, arena, spawn.isDefender ? spawn.ztype : ZombieType::Normal,
                 LookOf(spawn, arena, world.engine.decoration), spawn.depth, StyleOf(spawn)),
      isDefender(spawn.isDefender),
      isMilitary(spawn.isMilitary),
      zombieID(spawn.zombieID),
      lvl(spawn.lvl),
      minX_(spawn.minX),
      maxX_(spawn.maxX) {
  if (isDefender) {
    // Holds for rolls above 0.33, so about two defenders in three begin by standing.
    isStoyak_ = Dice().Value() > 1 - kStandingShare;
  } else {
    // One percent of the pace for each level: level 5 walks at 0.6 * 1.04 = 0.624.
    MoveSpeed = kPace * (static_cast<float>(lvl) / 100 + 0.99f);
  }
}

void OnlineZombieRaid::OnStart() {
  // The health is set after construction, so this is the first moment to record it as full. Health
  // set after the start would not raise the bar's top.
  maxhealth = zhealth;
  ZombieBody::OnStart();
}

void OnlineZombieRaid::CheckDestination() {
  // Pen zombies make for the lift doors.
  if (!isDefender) return HeadFor(kDoorLayer);
  if (route_.Choose(*this, style_.enemies, 0)) {
    // The exchange wakes a standing zombie once; one already walking just takes the new route.
    if (std::exchange(isStoyak_, false)) MakeWalk();
    return;
  }
  // With nobody in sight it turns back at the ends: from minX_ it heads for maxX_, and from
  // anywhere else for minX_.
  route_.destinationX = Position().x != minX_ ? minX_ : maxX_;
}

// Before OnStart maxhealth is 0, and the check avoids dividing by it.
float OnlineZombieRaid::HealthShare() const { return maxhealth > 0 ? Clamp01(zhealth / maxhealth) : 0; }

void OnlineZombieRaid::OnDeath() {
  KVMRJSON& record = arena_.kvmrjson;
  if (isDefender) {
    CountKill(record, killerID_);
    arena_.zombieDied();
    return;
  }
  const auto row = std::ranges::find(record.zmbs, zombieID, &OnlineZZ::id);
  // With no row of that id there is nothing to take away, and zombieLost is not called.
  if (row == record.zmbs.end()) return;
  // Copied first, because erasing leaves the iterator invalid and zombieLost still needs the row.
  const OnlineZZ lost = *row;
  record.zmbs.erase(row);
  arena_.zombieLost(lost);
}

void OnlineZombieRaid::OnDraw(DrawList& list) const {
  ZombieBody::OnDraw(list);
  // The bar is for living pen zombies, and is left out while they ride a lift.
  if (isDefender || dead_ || inLift_) return;
  const Vec2 centre = Position() + Vec2{0, kBarHeight};
  // As his row in the pen shows his health.
  ui::DrawTrack(list, {centre - kBarSize / 2, centre + kBarSize / 2}, HealthShare(), ui::kMoss,
                {.outline = kBarOutline, .isYUp = true, .order = kOverlayOrder});
}

}  // namespace dunmere
