#include <benchmark/benchmark.h>

#include "core/Folders.h"
#include "core/Math.h"
#include "engine/physics/Spline.h"
#include "engine/world/World.h"

namespace dunmere {
namespace {

constexpr Layers kRoad = 1;
constexpr Layers kCar = 2;
constexpr float kRoadEnd = 450;

struct Piece : Object {
  Piece(World& world, Vec2 at, const BodyDef& def, std::vector<Shape> shapes)
      : Object(world), body(*this, def, std::move(shapes)) {
    position = at;
  }
  Body body;
};

/// The longest hilly road of a ride, from x -17 to 450: a point about every 2.7 units, at heights from -4.5 to -3.
std::vector<Vec2> LongRoad(Random& random) {
  std::vector<SplinePoint> points{{{-22, -6}, false}, {{-22, -4.5f}, false}};
  for (float x = -17 + 2.7f; x < kRoadEnd; x += 2.7f) {
    points.push_back({{x + random.Range(-0.9f, 0.9f), random.Range(-4.5f, -3.f)}, random.Value() > 0.1f});
  }
  points.push_back({{kRoadEnd + 5, -4.5f}, false});
  points.push_back({{kRoadEnd + 5, -6}, false});
  return SampleSpline(points, 0.25f);
}

/// A car of three shapes on two sprung wheels driving along the road at full throttle, with zombies' rays looking for
/// the ground under them. It starts again from the beginning near the end, or when it overturns.
class Ride {
 public:
  explicit Ride(int rays) : rays_(rays) {
    const std::vector<Vec2> road = LongRoad(engine_.random);
    world_.Spawn<Piece>(Vec2{}, BodyDef{.layer = kRoad}, std::vector{Shape::Chain(road)});
    points_ = static_cast<int>(road.size());
    constexpr BodyDef kBody{.motion = Motion::Dynamic, .layer = kCar, .touches = kRoad, .canRotate = true};
    constexpr BodyDef kWheel{.motion = Motion::Dynamic,
                             .layer = kCar,
                             .touches = kRoad,
                             .radius = 0.35f,
                             .canRotate = true,
                             .friction = 0.9f};
    chassis_ =
        &world_.Spawn<Piece>(kStart, kBody,
                             std::vector{Shape::Box({2.4f, 0.4f}),
                                         Shape::Polygon({{-0.6f, 0.2f}, {0.5f, 0.2f}, {0.2f, 0.7f}, {-0.5f, 0.7f}}),
                                         Shape::Polygon({{1.2f, -0.2f}, {1.5f, 0}, {1.2f, 0.2f}})});
    for (const Vec2 axle : {kRearAxle, kFrontAxle}) {
      Piece& wheel = world_.Spawn<Piece>(kStart + axle, kWheel, std::vector{Shape::Circle(0.35f)});
      wheels_.push_back(&wheel);
      world_.physics.AddWheel(chassis_->body, wheel.body,
                              {.frequency = 3, .motor = {.speed = -900, .maxTorque = 12}, .isMotorOn = true});
    }
  }

  void Frame() {
    engine_.time.BeginFrame();
    world_.Update();
    for (int i = 0; i < rays_; ++i) {
      const Vec2 from{chassis_->position.x + static_cast<float>(i - rays_ / 2), 0};
      benchmark::DoNotOptimize(world_.physics.Raycast(from, {0, -1}, 10, kRoad));
    }
    const bool isOver = std::cos(Radians(chassis_->rotation)) < 0;
    if (chassis_->position.x < kRoadEnd - 20 && !isOver) return;
    chassis_->rotation = 0;
    chassis_->position = kStart;
    for (Piece* piece : {chassis_, wheels_[0], wheels_[1]}) piece->body.SetVelocity({});
    wheels_[0]->position = kStart + kRearAxle;
    wheels_[1]->position = kStart + kFrontAxle;
  }

  int Points() const { return points_; }

 private:
  static constexpr Vec2 kStart{-15, -3};
  static constexpr Vec2 kRearAxle{-0.8f, -0.5f};
  static constexpr Vec2 kFrontAxle{0.8f, -0.5f};

  Engine engine_{AssetFolder(), Audio::Output::Silent, 1};
  World world_{engine_};
  int rays_;
  int points_ = 0;
  Piece* chassis_ = nullptr;
  std::vector<Piece*> wheels_;
};

/// A frame of the game (30 a second) takes one or two steps of the physics (50 a second).
void CarOnLongRoad(benchmark::State& state) {
  Ride ride(static_cast<int>(state.range(0)));
  for (auto _ : state) ride.Frame();
  state.counters["roadPoints"] = ride.Points();
}
BENCHMARK(CarOnLongRoad)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunmere
