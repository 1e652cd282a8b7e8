/*
 * Runs a cycle of dry spells and showers on game time, with drops, splashes, a looping rain sound
 * and lightning. Each update compares the clock with the next change of weather and the next
 * thunder, and starts a routine for whichever is due. The routines flip `isRain`, which the
 * updates then follow by moving the backdrop's overcast towards 1 or 0. That overcast in turn sets
 * how densely the particles are born.
 */
#include "scenery/Weather.h"

#include "engine/world/World.h"
#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

using Range = ParticleStyle::Range;

constexpr Range kFirstDrySpell{25, 300};
constexpr Range kDrySpell{50, 300};
constexpr Range kShower{25, 120};
constexpr Range kFlash{0.1f, 0.15f};

// Thirty steps of 0.02 bring the rain sound from 0 to a volume of 0.6, and the same steps take it
// back to 0.
constexpr int kVolumeSteps = 30;
constexpr float kVolumeStep = 0.02f;
constexpr float kCloudingSeconds = 3;

/// For each world unit of the view's width, in a second.
constexpr float kDropRate = 70;
constexpr float kSplashRate = 5;
/// Drops are born beside and above the view too, since the wind and their fall carry them in.
constexpr float kRainMargin = 2;
constexpr float kRoadDepth = 0.6f;

// The direction is 12 short of 270, straight down, and the rotation is -12 too, so each drop lies
// along its own fall. At these speeds and lifetimes a drop covers between 3.3 and 6.75 units.
constexpr ParticleStyle kRain{.picture = "effects/raindrop",
                              .order = kRainOrder,
                              .lifetime = {0.3f, 0.45f},
                              .speed = {11, 15},
                              .direction = {258, 258},
                              .size = {0.8f, 1.6f},
                              .rotation = {-12, -12},
                              .startColor = Color::Hex(0xd5e4f5, 0.6f),
                              .endColor = Color::Hex(0xd5e4f5, 0.15f),
                              .fadeIn = 0.15f};

constexpr ParticleStyle kSplashes{.picture = "effects/splash",
                                  .order = kRainOrder,
                                  .lifetime = {0.18f, 0.3f},
                                  .size = {0.35f, 0.6f},
                                  .growth = 1.8f,
                                  .startColor = Color::Hex(0xd5e4f5, 0.55f),
                                  .endColor = Color::Hex(0xd5e4f5, 0)};

}  // namespace

Weather::Weather(World& world, Backdrop& backdrop, WeatherOptions options)
    : Object(world),
      backdrop_(backdrop),
      options_(options),
      rain_(world.Spawn<ParticleSystem>(kRain)),
      splashes_(world.Spawn<ParticleSystem>(kSplashes)),
      rainSound_(world.engine.audio, world.engine.audio.effects) {
  rain_.SetParent(this);
  splashes_.SetParent(this);
  rainSound_.SetClip("weather/rain");
  rainSound_.loop = true;
  timetorain = After(kFirstDrySpell);
}

float Weather::After(Range seconds) {
  return world.time.Now() + world.engine.decoration.Range(seconds.min, seconds.max);
}

// Steady rain starts under a full overcast, without the three seconds of clouding over. `OnUpdate`
// then ignores `timetorain`, so nothing ends it.
void Weather::OnStart() {
  if (!options_.isSteady) return;
  backdrop_.overcast = 1;
  Run(RainStart());
}

void Weather::OnUpdate() {
  const float now = world.time.Now();
  if (!options_.isSteady && now >= timetorain) {
    // Chosen before the routine runs, because the routine flips `isRain`. Rain that is ending is
    // followed by a dry spell, and a dry spell that is ending by a shower.
    timetorain = After(isRain ? kDrySpell : kShower);
    Run(isRain ? RainStop() : RainStart());
  }
  if (isRain && (backdrop_.isNight || options_.thundersWithAnyRain) && now >= timetothunder) {
    timetothunder = After(options_.nextThunder);
    Run(ThunderBlink());
  }
  backdrop_.overcast = MoveTowards(backdrop_.overcast, isRain ? 1 : 0, world.time.Delta() / kCloudingSeconds);
  FollowCamera();
}

// Keeps the particles around the camera, and must run after the overcast has moved for the rates
// to match it. The area grows by the margin and moves up by as much, so its lower edge stays at
// the bottom of the view.
void Weather::FollowCamera() {
  const Rect air = world.camera.Visible().Grown(kRainMargin).Moved({0, kRainMargin});
  rain_.position = air.Centre();
  rain_.particles.style.area = air.Size();
  // The floor of 0.3 lets drops fall from the first moment of a shower, while the clouds still
  // gather. Over a width of 20 the rate goes from 420 to 1400 a second.
  rain_.particles.style.rate = kDropRate * air.Width() * std::max(backdrop_.overcast, 0.3f);
  // The area is centred here, so splashes appear from 0.5 below `kRoadY` to 0.1 above it.
  splashes_.position = {air.Centre().x, kRoadY - kRoadDepth / 3};
  splashes_.particles.style.area = {air.Width(), kRoadDepth};
  splashes_.particles.style.rate = kSplashRate * air.Width() * backdrop_.overcast;
}

void Weather::SetFalling(bool isFalling) {
  for (ParticleSystem* system : {&rain_, &splashes_}) isFalling ? system->Play() : system->Stop();
}

Routine Weather::RainStart() {
  isRain = true;
  SetFalling(true);
  // Set anew with each shower, or a time left over from the last one would bring lightning at
  // once.
  timetothunder = After(options_.firstThunder);
  if (options_.isSilent) co_return;
  rainSound_.volume = 0;
  rainSound_.Play();
  for (int step = 0; step < kVolumeSteps; ++step) {
    co_await Frames();
    rainSound_.volume += kVolumeStep;
  }
}

// The sky starts to clear as soon as `isRain` is false, but drops keep falling until the sound has
// faded out.
Routine Weather::RainStop() {
  isRain = false;
  for (int step = 0; step < kVolumeSteps; ++step) {
    co_await Frames();
    // The clamp keeps rounding errors in the repeated steps from taking the volume below zero.
    rainSound_.volume = std::max(rainSound_.volume - kVolumeStep, 0.f);
  }
  rainSound_.volume = 0;
  rainSound_.Stop();
  SetFalling(false);
}

Routine Weather::ThunderBlink() {
  const float seconds = world.engine.decoration.Range(kFlash.min, kFlash.max);
  backdrop_.Flash(seconds);
  // The thunder is heard only when the flash is over.
  co_await Seconds(seconds);
  if (!options_.isSilent) rainSound_.PlayOneShot("weather/thunder");
}

}  // namespace dunmere
