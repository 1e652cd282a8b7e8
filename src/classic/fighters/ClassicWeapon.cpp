/*
 * Keeps one gun's numbers, clip and firing state for a fighter. Equip resets them for a new gun,
 * and Reload refills the clip and raises a flag that FinishReload lowers once the sound has ended,
 * so the owner has to keep calling it.
 */
#include "classic/fighters/ClassicWeapon.h"

#include <algorithm>

#include "engine/audio/SoundLibrary.h"

namespace dunmere::classic {

void ClassicWeapon::Equip(const GunSpecs& gun, int lvl, Shooter shooter, AudioSource& sound) {
  row = &gun;
  stats = ClassicGunStats::Of(gun, lvl, shooter);
  clip = stats.clipsize;
  reload = false;
  timeToFire = 0;
  if (!gun.reload.empty()) sound.SetClip(gun.reload);
}

void ClassicWeapon::Reload(int bullets, AudioSource& sound, SurvivorFigure& figure, const Time& time) {
  if (bullets <= 0) {
    reload = false;
    return;
  }
  reload = true;
  // Full before the sound ends, so `reload` and not the count tells that a reload is running.
  clip = stats.clipsize;
  sound.Play();
  // The sound runs on real seconds at its pitch, and the figure on the game's.
  if (sound.clip && sound.pitch > 0) figure.Reload(sound.clip->length / sound.pitch * std::max(time.scale, 1.f));
}

void ClassicWeapon::FinishReload(const AudioSource& sound) {
  if (reload && !sound.IsPlaying()) reload = false;
}

}  // namespace dunmere::classic
