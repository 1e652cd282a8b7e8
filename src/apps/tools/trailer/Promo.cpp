/*
 * Fills a street with walking zombies for filming, in one scene by day and one by night. A routine
 * spawns walkers one after another at the left edge of the view, in a random lane, while the frame
 * update holds the view on a fixed stretch of street. Once spawned, walkers move by themselves;
 * the scenes keep only a count of them.
 */
#include "apps/tools/trailer/Promo.h"

#include "online/home/hud/HomeFraming.h"
#include "scenery/Weather.h"

namespace dunmere {
namespace {

constexpr float kPromoSpeed = 3;
constexpr float kPromoStart = -12;
constexpr float kPromoGoal = 16.15f;
constexpr float kPromoPace = 0.5f;

constexpr float kCrowdStart = -10.5f;
constexpr float kCrowdGoal = 100;
constexpr float kCrowdPace = 0.4f;
constexpr ParticleStyle::Range kCrowdLightning{5, 15};

/// The bands of the street that the three lanes walk in, farthest first.
struct Lane {
  float low, high;
};
constexpr std::array<Lane, 3> kPromoLanes = {{{-3.75f, -3.61f}, {-3.99f, -3.85f}, {-4.28f, -4.14f}}};
constexpr std::array<Lane, 3> kCrowdLanes = {{{-3.677f, -3.593f}, {-3.936f, -3.837f}, {-4.21f, -4.126f}}};

/// Above the street, below the roofs.
constexpr float kSightBottom = -5.5f;
constexpr float kSightTop = 4;

}  // namespace

// Both scenes call this every frame, so a window that changes shape is framed again.
void FrameStreet(OnlineSwipe& swipe, Vec2 window, float left, float right) {
  const HomeFrame frame =
      FrameHome({.world = {{left, kSightBottom}, {right, kSightTop}}, .aspect = window.x / window.y});
  swipe.isEnabled = false;
  swipe.Zoom(frame.halfHeight, frame.centreY, true);
  swipe.AlignRight(frame.right);
}

Promo::Promo(Carrier& carrier)
    : Scene(carrier.engine), carrier_(carrier), sky_(world.Spawn<Backdrop>()), swipe_(world.Spawn<OnlineSwipe>()) {
  sky_.hasDepth = true;
  carrier.engine.time.scale = kPromoSpeed;
  Run(Spawning());
}

// The clock belongs to the engine, not the scene; left alone, whatever runs next would go at
// triple speed.
Promo::~Promo() { carrier_.engine.time.scale = 1; }

void Promo::OnUpdate() { FrameStreet(swipe_, carrier_.canvas.Size(), kPromoStart, kPromoGoal); }

Routine Promo::Spawning() {
  // `zmax` and `delay` are read anew on each pass, so a change takes effect while the routine
  // runs. At 120 and 0.2 s the last walker sets out after about 24 s of the scene.
  while (zcount_ < zmax) {
    co_await Seconds(delay);
    SpawnEnemy();
  }
}

void Promo::SpawnEnemy() {
  Random& random = world.engine.random;
  const int lane = random.Range(0, std::ssize(kPromoLanes));
  const float y = random.Range(kPromoLanes[lane].low, kPromoLanes[lane].high);
  // The nearer lane is drawn over the farther.
  auto& walker = world.Spawn<Walker>(carrier_.tables.zombieData,
                                     Walker::Options{.goal = kPromoGoal, .speed = kPromoPace, .order = 20 * lane});
  walker.position = {kPromoStart, y};
  ++zcount_;
}

Trailer::Trailer(Carrier& carrier)
    : Scene(carrier.engine), carrier_(carrier), sky_(world.Spawn<Backdrop>()), swipe_(world.Spawn<OnlineSwipe>()) {
  sky_.hasDepth = true;
  sky_.daylight = 0;
  sky_.isNight = true;
  sky_.overcast = 1;
  // Lightning without thunder, 5 to 15 s apart, for footage that is cut to music.
  world.Spawn<Weather>(sky_, WeatherOptions{.thundersWithAnyRain = true,
                                            .isSteady = true,
                                            .firstThunder = kCrowdLightning,
                                            .nextThunder = kCrowdLightning,
                                            .isSilent = true});
  Run(Spawning());
}

// The view spans 24 units, from -10.5 to 13.5, while the goal is 100, so walkers head on past its
// right edge instead of stopping in it.
void Trailer::OnUpdate() { FrameStreet(swipe_, carrier_.canvas.Size(), kCrowdStart, kCrowdStart + 24); }

Routine Trailer::Spawning() {
  Random& random = world.engine.random;
  // The count goes up after the pause, so the newest walker is counted only once its pause is
  // over.
  for (; count_ < kCrowd; ++count_) {
    const int lane = random.Range(0, std::ssize(kCrowdLanes));
    const float y = random.Range(kCrowdLanes[lane].low, kCrowdLanes[lane].high);
    // Draws 2 to 8, so the drawing order runs from 20 to 80 in the farthest lane, 120 to 180 in
    // the middle and 220 to 280 in the nearest, and the lanes never mix.
    const int depth = random.Range(2, 9);
    const float pace = random.Range(1.01f, 1.51f);
    auto& walker = world.Spawn<Walker>(
        carrier_.tables.zombieData,
        Walker::Options{
            .goal = kCrowdGoal, .speed = kCrowdPace * pace, .order = 10 * depth + 100 * lane, .groans = true});
    walker.position = {kCrowdStart, y};
    co_await Seconds(random.Range(0.11f, 0.51f));
  }
}

}  // namespace dunmere
