/*
 * Plays the clip set chosen by the gait, with walking and standing as loops on the stance track
 * and the attack as a single move over them.
 */
#include "figures/ZombieFigure.h"

#include "figures/ZombieClips.h"

namespace dunmere {
namespace {

constexpr float kStanceFade = 0.2f;
constexpr float kActionFade = 0.05f;

}  // namespace

ZombieFigure::ZombieFigure(Atlases& atlases, const BodyParts& look, Gait gait)
    : Figure(atlases, look), clips_(&ZombieClips::Of(gait)) {
  Stop();
}

void ZombieFigure::Walk(float speed) { Keep(kStance, clips_->walk, kStanceFade, speed); }

void ZombieFigure::Stop() { Keep(kStance, clips_->idle, kStanceFade); }

void ZombieFigure::Attack() {
  // The attack's offsets are made for the idle, not for a walk.
  Stop();
  Play(kAction, clips_->attack, kActionFade);
}

void ZombieFigure::Die() { FallDead(clips_->death); }

}  // namespace dunmere
