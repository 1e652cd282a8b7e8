#pragma once

#include "core/Preferences.h"
#include "engine/audio/Audio.h"
#include "ui/widgets/Box.h"

namespace dunmere {

/// The music and effects volumes with their two sliders, for the menu's settings and every pause panel.
class Volumes {
 public:
  /// Takes the stored volumes and sets the mixers to them.
  Volumes(Audio& audio, Preferences& preferences);

  static bool AreStored(const Preferences& preferences);

  /// Heard at once, but kept only by `Store`.
  void VolumeMusic(float value);
  void VolumeSFX(float value);
  /// Also saves the preferences.
  void Store() const;

  ui::Box Sliders();

 private:
  Audio& audio_;
  Preferences& preferences_;
  float music_ = 1;
  float effects_ = 1;
};

}  // namespace dunmere
