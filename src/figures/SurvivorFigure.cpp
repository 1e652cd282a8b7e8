/*
 * Turns orders into clips on separate tracks: stance for the body, hold for the gun's pose, and
 * action for single moves over both. `clips_` points to the current weapon's set. Shooting,
 * reloading and punching go through `Raise`, which keeps the gun up for a while; walking,
 * crouching and being carried go through `Lower`, which ends the aim at once.
 */
#include "figures/SurvivorFigure.h"

#include "data/rules/OnlineHelpers.h"
#include "figures/GunClips.h"
#include "figures/SurvivorClips.h"

namespace dunmere {
namespace {

constexpr float kAlertSeconds = 2.5f;
constexpr float kStanceFade = 0.16f;
constexpr float kActionFade = 0.05f;
constexpr float kShortestReload = 0.3f;
/// From this speed on a figure runs, and above the second its legs go no faster.
constexpr float kRunningSpeed = 0.9f;
constexpr float kFastestSteps = 2.4f;

}  // namespace

SurvivorFigure::SurvivorFigure(Atlases& atlases, const BodyParts& look)
    : Figure(atlases, look), clips_(&GunClipsOf(kEmptyHands)) {
  Play(kStance, SurvivorClips::Get().idle, 0);
  Play(kHold, clips_->rest, 0);
  SetRest(clips_->rest);
}

SurvivorFigure::SurvivorFigure(Atlases& atlases, const BodyParts& look, const GunSpecs& gun)
    : SurvivorFigure(atlases, look, gun, OnlineHelpers::GunLayer(gun.type)) {}

// The delegated constructor has set the empty-handed rest, so the hold and the rest pose are set
// again once `clips_` points to the gun's set.
SurvivorFigure::SurvivorFigure(Atlases& atlases, const BodyParts& look, const GunSpecs& gun, int layer)
    : SurvivorFigure(atlases, look) {
  using namespace OnlineHelpers;
  Arm(atlases.Get(gun.gunsprite), GunIsShotgun(gun.type) ? &atlases.Get(gun.clipsprite) : nullptr,
      GunIsRifle(gun.type));
  clips_ = &GunClipsOf(layer, layer != kEmptyHands && gun.type == GunType::Flamethrower);
  Play(kHold, clips_->rest, 0);
  SetRest(clips_->rest);
}

void SurvivorFigure::Aim(float degrees) {
  Keep(kHold, clips_->aimed, 0);
  HoldAim(degrees, kAlertSeconds);
}

Transform SurvivorFigure::FirePoint() const { return Transform::At(Muzzle(), -AimAngle(), {-1, 1}); }

void SurvivorFigure::Walk(float speed) {
  const SurvivorClips& clips = SurvivorClips::Get();
  // The speed serves as the playback rate: 0.5 walks at half rate, 3 runs at 2.4.
  Keep(kStance, speed < kRunningSpeed ? clips.walk : clips.run, kStanceFade, std::min(speed, kFastestSteps));
  Lower(clips_->rest);
}

// The hold is left alone, so a figure that halts while aiming keeps its gun up.
void SurvivorFigure::Stop() { Keep(kStance, SurvivorClips::Get().idle, kStanceFade); }

void SurvivorFigure::Crouch() {
  Keep(kStance, SurvivorClips::Get().crouch, kStanceFade);
  Lower(clips_->rest);
}

void SurvivorFigure::Shoot() {
  Raise(0, kAlertSeconds);
  Play(kAction, clips_->shots[shots_++ % clips_->shots.size()], 0);
}

// For two seconds the rate is 0.5 and the gun stays up for 4.5; for 0 the floor gives 1 / 0.3,
// about 3.3, instead of a division by zero.
void SurvivorFigure::Reload(float seconds) {
  Raise(kStanceFade, seconds + kAlertSeconds);
  Play(kAction, clips_->reload, kActionFade, 1 / std::max(seconds, kShortestReload));
}

void SurvivorFigure::Punch() {
  Raise(kActionFade, kAlertSeconds);
  Play(kAction, SurvivorClips::Get().punch, kActionFade);
}

void SurvivorFigure::Take() {
  Play(kStance, SurvivorClips::Get().dangle, kStanceFade);
  Lower(clips_->limp);
}

void SurvivorFigure::Drop() {
  Stop();
  Lower(clips_->rest);
  Play(kAction, SurvivorClips::Get().landing, kActionFade);
}

void SurvivorFigure::Pass(Pastime pastime) {
  Keep(kStance, SurvivorClips::Get().pastimes.at(static_cast<size_t>(pastime)), kStanceFade);
  Lower(clips_->rest);
}

void SurvivorFigure::Die() { FallDead(SurvivorClips::Get().death); }

// Passing the present angle back keeps the aim and renews only its time.
void SurvivorFigure::Raise(float fadeSeconds, float seconds) {
  Keep(kHold, clips_->aimed, fadeSeconds);
  HoldAim(AimAngle(), seconds);
}

void SurvivorFigure::Lower(const AnimationClip& hold) {
  Keep(kHold, hold, kStanceFade);
  HoldAim(AimAngle(), 0);
}

}  // namespace dunmere
