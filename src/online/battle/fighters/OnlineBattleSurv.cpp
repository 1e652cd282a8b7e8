/*
 * Moves a fighter between walking, crouching and standing. SetPosition and SetPunchPosition set a
 * destination, OnUpdate walks him there, and Arrive chooses the posture he starts with. From then
 * on Decide runs in the frames of the fight in which he can act: it lets whoever stands look for a
 * target, and turns the opponent's fighters up and down by two times, of which Attack sets the one
 * for crouching and Defend the one for rising.
 */
#include "online/battle/fighters/OnlineBattleSurv.h"

#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr float kPunchPause = 0.5f;
constexpr float kCorpseSeconds = 2;
/// Front, middle and back.
constexpr int kRows = 3;
/// In half widths of a body: near enough for a blow, not inside him.
constexpr float kBesideEnemy = 1.6f;

}  // namespace

FighterStyle OnlineBattleSurv::StyleOf(bool isEnemy) {
  const Layers layer = isEnemy ? kEnemyLayer : kRaidLayer;
  const Layers enemies = isEnemy ? kRaidLayer : kEnemyLayer;
  return {
      .layer = layer,
      .tag = isEnemy ? kEnemyTag : kSurvTag,
      .enemies = enemies,
      .touches = enemies,
      // Nothing pushes him and he stands on no floor: he is where his walk has put him.
      .motion = Motion::Kinematic,
      .hasGravity = false,
      .walkSpeed = kWalkSpeed,
      // The field is open: whoever is in front of him within reach can be shot.
      .sight = Sight::Cone,
      .weapon = {.flamesAll = false,
                 .swingsBroken = false,
                 .meleeNeedsBullets = true,
                 .jamEndsOnCrouch = true,
                 .fixedReach = kReach,
                 .flameLength = kFlameLength},
      .muzzle = isEnemy ? Effect::DefenderMuzzle : Effect::Muzzle,
      .rows = kRows,
      .bullets = &KVMRJSON::bb,
      .medkits = &KVMRJSON::bm,
      .shortestPunchPause = kPunchPause,
      .missedPunchPause = kPunchPause,
      .firstDayOfRisk = 0,
      .bleeds = true,
      .corpseSeconds = kCorpseSeconds,
      .coverShare = kCoverShare,
      .dodgesBlasts = false,
  };
}

OnlineBattleSurv::OnlineBattleSurv(World& world, Arena& arena, KVMRJSON& record, const OnlinePeople& person,
                                   bool isEnemy)
    : Fighter(world, arena, record, person, StyleOf(isEnemy)), isEnemy(isEnemy) {
  isLeft_ = isEnemy;
}

void OnlineBattleSurv::SetPosition(float x, float y) {
  onPosition_ = false;
  destination_ = {x, y + kAboveCover};
  Face(destination_.x);
  // Only the height jumps on the first order: he keeps his x, so he walks in from the side along
  // the row of his cover.
  if (isStart_) {
    position = {Position().x, destination_.y};
    isStart_ = false;
  }
  isWalk_ = true;
  figure_.Walk(kWalkSpeed);
}

void OnlineBattleSurv::SetPunchPosition(Vec2 to) {
  Face(to.x);
  // Facing left, he stops to the right of the enemy, 1.6 half body widths from his middle; facing
  // right, the same distance to the left.
  const float side = isLeft_ ? 1 : -1;
  destination_ = {to.x + side * kBesideEnemy * kSize.x / 2, to.y};
  isWalk_ = true;
  figure_.Walk(kWalkSpeed);
}

void OnlineBattleSurv::OnNoTarget() {
  if (!isFight_ || isWalk_ || !CanOnlyStrike()) return;
  const std::vector<Object*> enemies = world.physics.OverlapCircle(Position(), kReach, style_.enemies);
  if (!enemies.empty()) SetPunchPosition(enemies.front()->Position());
}

void OnlineBattleSurv::OnPunchMissed(const Object& target) {
  if (isFight_ && !isWalk_) SetPunchPosition(target.Position());
}

void OnlineBattleSurv::Fight() {
  isFight_ = true;
  hasCanvas_ = true;
  // The time rolled on arrival may have passed while he waited for the start, so it is rolled
  // again; otherwise the opponent's gunners could all rise in the first frame.
  if (isEnemy && !IsMelee()) timeToAttack_ = Timer();
}

void OnlineBattleSurv::Attack() {
  // Only the opponent's fighters get a time to go down again; one of the squad stays up until
  // Defend is called.
  if (isEnemy) timeToDefend_ = IsMelee() ? world.time.Now() + kForever : Timer();
  isSit_ = false;
  if (!isWalk_) figure_.Stop();
}

void OnlineBattleSurv::StandForGood() {
  isSit_ = false;
  timeToDefend_ = world.time.Now() + kForever;
  if (!isWalk_) figure_.Stop();
}

void OnlineBattleSurv::Defend() {
  if (isEnemy && !IsMelee()) timeToAttack_ = Timer();
  isSit_ = true;
  if (!isWalk_) figure_.Crouch();
}

void OnlineBattleSurv::Runaway() {
  isFight_ = false;
  hasCanvas_ = false;
  if (isEnemy) return;
  isRunaway_ = true;
  // SetPosition adds kAboveCover, so it is taken off first to keep him on his line: from -3.78 he
  // asks for -4.2 and walks at -3.78.
  SetPosition(kRunawayX, Position().y - kAboveCover);
}

bool OnlineBattleSurv::IsMelee() const {
  const OnlineGuns* gun = kvmrjson_.FindGunOf(peopleID);
  return !gun || OnlineHelpers::GunIsMelee(gun->gun);
}

bool OnlineBattleSurv::CanOnlyStrike() const {
  if (IsMelee()) return true;
  // There is a gun here: without one, IsMelee has already answered true.
  const OnlineGuns* gun = kvmrjson_.FindGunOf(peopleID);
  const int stock = gun->gun == GunType::Flamethrower ? kvmrjson_.fuel : kvmrjson_.bb;
  return stock <= 0 || gun->hp < 0;
}

void OnlineBattleSurv::OnUpdate() {
  Fighter::OnUpdate();
  if (dead_) return;
  if (isWalk_) {
    if (WalkTowards(destination_)) Arrive();
    return;
  }
  if (isFight_ && CanAct()) Decide();
}

void OnlineBattleSurv::Arrive() {
  isWalk_ = false;
  figure_.Stop();
  onPosition_ = true;
  if (isRunaway_) return;
  // Each side faces the other: the opponent's stands to the right.
  isLeft_ = isEnemy;
  if (CanOnlyStrike()) {
    Attack();
  } else {
    Defend();
  }
}

void OnlineBattleSurv::Decide() {
  if (!isEnemy) {
    if (!isSit_) weapon.NewTargeting();
    return;
  }
  // A change of posture takes up the frame, and the search for a target waits for a later one.
  // With 4 seconds rolled at time 20, he rises in the first deciding frame from 24 on.
  const float now = world.time.Now();
  if (isSit_) {
    if (now >= timeToAttack_) Attack();
  } else if (now >= timeToDefend_) {
    Defend();
  } else {
    weapon.NewTargeting();
  }
}

}  // namespace dunmere
