#pragma once

#include "classic/rules/ClassicGunRules.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "figures/SurvivorFigure.h"

namespace dunmere::classic {

/// What every classic shooter, the player included, does with a gun: its numbers at its level, its clip and its reload.
class ClassicWeapon {
 public:
  /// A full clip; the reload's sound becomes the source's clip.
  void Equip(const GunSpecs& row, int lvl, Shooter shooter, AudioSource& sound);

  bool IsDue(const Time& time) const { return time.Now() > timeToFire; }
  void Wait(const Time& time, float seconds) { timeToFire = time.Now() + seconds; }
  /// Fills the clip at once, with no bullet spent, and lasts as long as its sound at the sound's pitch. With no bullets
  /// in the stock there is no reload, and the clip stays empty.
  void Reload(int bullets, AudioSource& sound, SurvivorFigure& figure, const Time& time);
  /// Ends a reload whose sound has stopped.
  void FinishReload(const AudioSource& sound);

  const GunSpecs* row = nullptr;
  ClassicGunStats stats;
  int clip = 0;
  bool reload = false;
  float timeToFire = 0;
};

}  // namespace dunmere::classic
