#include "online/city/fighters/OnlineSurvCity.h"

#include <cmath>
#include <limits>

#include "online/combat/DrawOrder.h"
#include "online/combat/actors/Sight.h"

namespace dunmere {
namespace {

constexpr float kPunchPause = 0.5f;
/// As on a raid, a flamethrower's jet is thinner for its length than at home.
constexpr float kFlameUnit = 3.5f;
/// The most that one flight of stairs climbs.
constexpr float kFlightHeight = 2.6f;
constexpr int kSurvivorRows = 5;
static_assert(kSurvivorOrder + kSurvivorRows * Figure::kOrders <= kDraggedOrder);
/// Marauders stand among what a room holds, under the dark that covers it until the squad comes in; the squad is drawn
/// over that dark.
constexpr int kMarauderOrder = kZombieOrder;
static_assert(kMarauderOrder + kSurvivorRows * Figure::kOrders < kSurvivorOrder);

}  // namespace

FighterStyle OnlineSurvCity::StyleOf(const SurvCitySpawn& spawn) {
  const bool isMarauder = spawn.isMarauder;
  const Layers enemies = isMarauder ? kRaidLayer : kEnemyLayer;
  return {
      .layer = isMarauder ? kEnemyLayer : kRaidLayer,
      .tag = isMarauder ? kEnemyTag : kSurvTag,
      .enemies = enemies,
      .touches = static_cast<Layers>(kFloorLayers | enemies),
      // Each keeps the height in a room that the city gives him; nothing pushes him off it, and stairs lift him.
      .motion = Motion::Kinematic,
      .hasGravity = false,
      .walkSpeed = kWalkSpeed,
      // A building's floors hide nobody on one's own floor, and a shot up the stairs is never taken.
      .sight = Sight::Free,
      .weapon = {.flameUnit = kFlameUnit},
      .muzzle = isMarauder ? Effect::DefenderMuzzle : Effect::Muzzle,
      .order = isMarauder ? kMarauderOrder : kSurvivorOrder,
      .rows = kSurvivorRows,
      .shortestPunchPause = kPunchPause,
      .missedPunchPause = kPunchPause,
      .firstDayOfRisk = 0,
      .bleeds = true,
      .corpseSeconds = isMarauder && spawn.hasLoot ? std::numeric_limits<float>::infinity() : kCorpseSeconds,
  };
}

OnlineSurvCity::OnlineSurvCity(World& world, Arena& arena, KVMRJSON& record, const OnlinePeople& person,
                               const SurvCitySpawn& spawn)
    : Fighter(world, arena, record, person, StyleOf(spawn)),
      isMarauder(spawn.isMarauder),
      hasLoot_(spawn.isMarauder && spawn.hasLoot) {}

void OnlineSurvCity::OnStart() {
  if (isMarauder) CheckEnemies();
}

void OnlineSurvCity::SetDestination(float x) { Give({x, std::nullopt}); }

void OnlineSurvCity::SetClimb(float x, float y) { Give({x, y}); }

void OnlineSurvCity::OpenOnArrival(std::function<void()> opened) { opened_ = std::move(opened); }

void OnlineSurvCity::Give(const Order& order) {
  if (dead_) return;
  // Half way to the stairs, or on them, he goes on; turning back there would take him through the wall.
  if (IsClimbing()) {
    next_ = order;
    return;
  }
  order_ = order;
  climbY_ = order.climbY;
  WalkTo(order.x);
}

void OnlineSurvCity::WalkTo(float x) {
  destinationX_ = x;
  Face(destinationX_);
  isWalk_ = true;
  figure_.Walk(style_.walkSpeed);
}

void OnlineSurvCity::StopWalk() {
  if (!isWalk_) return;
  isWalk_ = false;
  figure_.Stop();
}

void OnlineSurvCity::CheckEnemies() {
  if (dead_ || inLift_) return;
  Object* enemy = climbY_ ? nullptr : LookAlongFloor(world.physics, Position(), style_.enemies);
  if (enemy) return WalkTo(enemy->Position().x);
  // A fight on the way over, he goes on where he was sent.
  if (order_ && !isWalk_) WalkTo(order_->x);
}

void OnlineSurvCity::OnUpdate() {
  Fighter::OnUpdate();
  if (!CanAct()) return;
  if (isWalk_) {
    if (Position().x != destinationX_) {
      StepTowards(destinationX_, style_.walkSpeed * world.time.Delta());
    } else {
      Arrive();
    }
  }
  if (CanAct() && !climbY_) weapon.NewTargeting();
}

void OnlineSurvCity::Arrive() {
  StopWalk();
  // Where an enemy stood is no place that he was sent to.
  if (!order_ || order_->x != destinationX_) return CheckEnemies();
  order_.reset();
  if (climbY_) {
    Run(Climb(*climbY_));
    return;
  }
  Opened();
  CheckEnemies();
}

Routine OnlineSurvCity::Climb(float y) {
  // A flight between two floors is climbed in sight, step by step; the way down into the cellar from the street is
  // out of sight, under the ground.
  figure_.Walk(style_.walkSpeed);
  if (std::abs(y - Position().y) <= kFlightHeight) {
    co_await Combatant::Climb(y, kClimbSeconds);
  } else {
    co_await Lift(y, kClimbSeconds);
  }
  figure_.Stop();
  climbY_.reset();
  if (dead_) co_return;
  Opened();
  if (const std::optional<Order> order = std::exchange(next_, std::nullopt)) {
    Give(*order);
  } else {
    CheckEnemies();
  }
}

void OnlineSurvCity::Opened() {
  if (std::function<void()> opened = std::exchange(opened_, nullptr)) opened();
}

void OnlineSurvCity::OnDeath() {
  StopWalk();
  order_.reset();
  next_.reset();
  climbY_.reset();
  died();
}

void OnlineSurvCity::GetLoot() {
  if (!dead_ || !hasLoot_) return;
  hasLoot_ = false;
  DestroyAfter(kCorpseSeconds);
}

}  // namespace dunmere
