/*
 * Drives a survivor through a raid's fight, as an attacker who crosses the house or a defender who
 * holds his place. CheckDestination picks a goal and sets isWalk_ for an attacker or isAlerted_
 * for a defender; Walk then takes the steps and, on arrival, rides a lift, chooses again or stops.
 * A defence in an attacker's way is held in fence_, which comes before walking and shooting until
 * contact with it ends. Shooting, wounds and death are left to Fighter.
 */
#include "online/raid/fighters/OnlineSurvRaid.h"

#include "online/combat/DrawOrder.h"
#include "online/combat/actors/Sight.h"
#include "online/combat/actors/ZombieBody.h"
#include "online/combat/defences/OnlineFence.h"
#include "online/raid/fighters/RaidSide.h"

namespace dunmere {
namespace {

/// A defender stands firm once he has settled, and nobody pushes him aside.
constexpr int kSettleFrames = 60;
constexpr float kPunchPause = 0.5f;
constexpr float kCorpseSeconds = 2;
/// A flamethrower's jet here is thinner and shorter-lived for its length than at home.
constexpr float kFlameUnit = 3.5f;
/// Closer than this to the far end, he is there.
constexpr float kArrived = 1e-5f;
constexpr int kSurvivorRows = 6;
// The survivors' six rows of drawing orders must end before the dragged order begins, or the two
// would mix.
static_assert(kSurvivorOrder + kSurvivorRows * Figure::kOrders <= kDraggedOrder);

}  // namespace

// Static and built from the spawn alone, because the constructor needs it for Fighter before this
// object's own members exist.
FighterStyle OnlineSurvRaid::StyleOf(const SurvRaidSpawn& spawn) {
  const RaidSide side = RaidSide::Of(spawn.isDefender);
  return {
      .layer = side.layer,
      .tag = side.tag,
      .enemies = side.enemies,
      // An attacker also beats on the defences in his way.
      .touches = static_cast<Layers>(kFloorLayers | side.enemies | (spawn.isDefender ? 0 : kBlockLayer)),
      .walkSpeed = kWalkSpeed,
      .sight = Sight::ToTarget,
      .weapon = {.flameUnit = kFlameUnit},
      .muzzle = spawn.isDefender ? Effect::DefenderMuzzle : Effect::Muzzle,
      // A base's survivors and a squad crowd together, and take all the depths there are.
      .rows = kSurvivorRows,
      .shortestPunchPause = kPunchPause,
      .missedPunchPause = kPunchPause,
      .firstDayOfRisk = 0,
      .bleeds = true,
      .corpseSeconds = kCorpseSeconds,
      .hasSpec = !spawn.isLab,
  };
}

OnlineSurvRaid::OnlineSurvRaid(World& world, Arena& arena, KVMRJSON& record, const OnlinePeople& person,
                               const SurvRaidSpawn& spawn)
    : Fighter(world, arena, record, person, StyleOf(spawn)),
      isDefender(spawn.isDefender),
      isOnline(spawn.isOnline && !spawn.isDefender),
      isLab(spawn.isLab),
      sortingID(spawn.sortingID) {}

void OnlineSurvRaid::OnStart() {
  StepOutOfFloor();
  if (isDefender) {
    Run(RBlockX());
  } else {
    // Attackers enter at the left end, so they start out facing right.
    isLeft_ = false;
    CheckDestination();
  }
}

Routine OnlineSurvRaid::RBlockX() {
  // The wait lets him come to rest before his x is locked.
  co_await Frames(kSettleFrames);
  body_.freezeX = true;
}

void OnlineSurvRaid::CheckDestination() {
  if (dead_) return;
  if (isDefender) {
    // A defender looks along his own floor only and does not take lifts.
    Object* enemy = LookAlongFloor(world.physics, Position(), style_.enemies);
    if (!enemy) return;
    destinationX_ = enemy->Position().x;
    Face(destinationX_);
    // Within reach he just turns to the enemy; a step is needed only beyond it.
    if ((enemy->Position() - Position()).Length() <= weapon.rayDistance) return;
    isAlerted_ = true;
  } else {
    if (route_.Choose(*this, style_.enemies)) {
      destinationX_ = route_.destinationX;
    } else {
      // With no enemy, lift or defence to go for, the far end is the goal. Once there he stops, or
      // he would keep walking on the spot.
      destinationX_ = route_.destinationX = Route::kFarEndX;
      if (std::abs(Position().x - destinationX_) < kArrived) return StopWalk();
    }
    Face(destinationX_);
    isWalk_ = true;
  }
  figure_.Walk(style_.walkSpeed);
}

void OnlineSurvRaid::StopWalk() {
  // Leaves the figure's animation alone if he was not walking.
  if (!isWalk_ && !isAlerted_) return;
  isWalk_ = isAlerted_ = false;
  figure_.Stop();
}

void OnlineSurvRaid::OnUpdate() {
  Fighter::OnUpdate();
  if (!CanAct()) return;
  // Battering takes the whole turn: he neither walks nor looks for targets while a defence holds
  // him.
  if (fence_) {
    weapon.Batter(*fence_);
    return;
  }
  Walk();
  // Asked again because Walk may just have started a lift ride.
  if (CanAct()) weapon.NewTargeting();
}

void OnlineSurvRaid::Walk() {
  const float step = style_.walkSpeed * world.time.Delta();
  if (isWalk_) {
    if (Position().x != destinationX_) return StepTowards(destinationX_, step);
    // The spot reached was a lift's door, so he rides; otherwise he has arrived and needs a new
    // goal.
    if (route_.TargetDoor()) {
      Run(Ride());
    } else {
      CheckDestination();
    }
  } else if (isAlerted_) {
    const Vec2 destination{destinationX_, Position().y};
    // A defender goes only as far as his weapon requires. With a reach of 3 and an enemy seen at x
    // 10, he walks from 5 to about 7. The goal is where the enemy stood when CheckDestination last
    // looked.
    if ((destination - Position()).Length() > weapon.rayDistance) return StepTowards(destinationX_, step);
    StopWalk();
  }
}

Routine OnlineSurvRaid::Ride() {
  co_await Lift(route_.Ride(Position().y));
  // The old goal was the lift's door, so a new one is chosen on the floor he comes out on.
  CheckDestination();
}

void OnlineSurvRaid::OnNoTarget() {
  // An attacker with nobody to shoot moves on; a defender keeps his place.
  if (!isDefender) CheckDestination();
}

// Only zombies listen, and only in a house or the lab: at another player's base they are the player's own.
void OnlineSurvRaid::OnNoise(float heardWithin) {
  if (!isDefender && !isOnline) AlertZombies(heardWithin);
}

void OnlineSurvRaid::AlertZombies(float alertDistance) {
  for (Object* object : world.physics.OverlapCircle(Position(), alertDistance, style_.enemies)) {
    // The enemy layers can hold more than zombies, and the cast drops the rest.
    if (auto* zombie = dynamic_cast<ZombieBody*>(object)) zombie->CheckDestination();
  }
}

void OnlineSurvRaid::TakeBlow(float damageHit, Blow blow, std::string_view killerID) {
  // Looks for the attacker before the blow lands, since the blow may kill him and the dead choose
  // no destination.
  if (!dead_ && isDefender) CheckDestination();
  Fighter::TakeBlow(damageHit, blow, killerID);
}

void OnlineSurvRaid::OnContactBegin(Object& other) {
  if (!isDefender && !dead_) Batter(&other);
}

void OnlineSurvRaid::OnContactEnd(Object& other) {
  // Losing touch with something other than the defence he is beating changes nothing.
  if (isDefender || &other != fence_.Get()) return;
  fence_ = nullptr;
  // Defences can stand close together, so he turns to another that he still touches. The one just
  // left is skipped, as the query may still list it. If none is found, fence_ stays empty and
  // OnUpdate goes back to walking and shooting.
  for (Object* object : world.physics.OverlapBox(Bounds(), kBlockLayer)) {
    if (object != &other && Batter(object)) return;
  }
}

bool OnlineSurvRaid::Batter(Object* object) {
  OnlineFence* fence = OnlineFence::Obstacle(object);
  // A dead defence is refused, so that he does not stop for a wreck.
  if (!fence || fence->IsDead()) return false;
  StopWalk();
  fence_ = fence;
  weapon.Batter(*fence);
  return true;
}

}  // namespace dunmere
