#pragma once

#include "engine/anim/Particles.h"
#include "engine/audio/AudioSource.h"
#include "scenery/Backdrop.h"

namespace dunmere {

struct WeatherOptions {
  /// Otherwise it thunders only at night.
  bool thundersWithAnyRain = false;
  /// It rains from the first frame, and never stops.
  bool isSteady = false;
  /// Seconds from the rain's start to the first flash, and between flashes.
  ParticleStyle::Range firstThunder{10, 25};
  ParticleStyle::Range nextThunder{5, 25};
  /// Lightning without thunder, and rain that makes no sound.
  bool isSilent = false;
};

/// Showers that come and go, and their thunder.
class Weather : public Object {
 public:
  /// The backdrop must live as long as the weather.
  Weather(World& world, Backdrop& backdrop, WeatherOptions options = {});

  bool isRain = false;
  /// The game times at which the rain next starts or stops, and of the next thunder.
  float timetorain = 0;
  float timetothunder = 0;

  Routine RainStart();
  Routine RainStop();
  Routine ThunderBlink();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float After(ParticleStyle::Range seconds);
  void SetFalling(bool isFalling);
  void FollowCamera();

  Backdrop& backdrop_;
  WeatherOptions options_;
  ParticleSystem& rain_;
  ParticleSystem& splashes_;
  AudioSource rainSound_;
};

}  // namespace dunmere
