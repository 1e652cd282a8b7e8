#include "shell/menu/MenuScenery.h"

#include "data/records/Limits.h"
#include "figures/ZombieFigure.h"
#include "scenery/SceneryOrder.h"
#include "scenery/Weather.h"

namespace dunmere {
namespace {

constexpr Color kMoonlight = Color::Hex(0xc9d4f2);
constexpr Color kDistantMoonlight = Color::Hex(0x7f8cb4);

/// Shuffles along the road for ever, and groans now and then.
class Passerby : public Object {
 public:
  /// `direction` is 1 to the right and -1 to the left.
  Passerby(World& world, const BodyParts& look, Gait gait, float x, float direction)
      : Object(world),
        figure_(world.engine.atlases, look, gait),
        voice_(world.engine.audio, world.engine.audio.effects) {
    position = {x, kRoadY - Figure::kFeet * kSize};
    scale = Vec2{-direction, 1} * kSize;
    figure_.tint = kDistantMoonlight;
    figure_.Walk();
    Run(Groan());
  }

 protected:
  void OnUpdate() override {
    figure_.Advance(world.time.Delta());
    position.x -= scale.x * ZombieFigure::kPace * world.time.Delta();
    const float edge = world.camera.HalfWidth() + 1;
    if (std::abs(position.x) > edge) position.x = std::copysign(edge, scale.x);
    voice_.x = position.x;
  }
  void OnDraw(DrawList& list) const override { figure_.Draw(list, ToWorld()); }

 private:
  static constexpr float kSize = 1.35f;

  Routine Groan() {
    for (;;) {
      co_await Seconds(world.engine.decoration.Range(10.f, 25.f));
      voice_.PlayOneShot("zombie/voice");
    }
  }

  ZombieFigure figure_;
  AudioSource voice_;
};

/// Looms at one side of the screen, and claws at the buttons.
class Onlooker : public Object {
 public:
  /// `side` is -1 on the left and 1 on the right.
  Onlooker(World& world, const BodyParts& look, Gait gait, float side)
      : Object(world), figure_(world.engine.atlases, look, gait), side_(side) {
    scale = Vec2{side, 1} * kSize;
    figure_.tint = kMoonlight;
    figure_.Show(FigurePart::Shadow, false);
    figure_.Advance(world.engine.decoration.Range(0.f, 2.f));
    Run(Claw());
  }

 protected:
  void OnUpdate() override { figure_.Advance(world.time.Delta()); }
  void OnDraw(DrawList& list) const override {
    const Rect view = world.camera.Visible();
    const Vec2 place{side_ * view.max.x * kAcross, view.min.y + kRise};
    figure_.Draw(list, Transform::At(place, 0, scale), kForegroundOrder + 1);
  }

 private:
  static constexpr float kSize = 3.8f;
  /// As a share of the way from the middle of the screen to its edge.
  static constexpr float kAcross = 0.78f;
  static constexpr float kRise = 1.75f;

  Routine Claw() {
    for (;;) {
      co_await Seconds(world.engine.decoration.Range(4.f, 11.f));
      figure_.Attack();
    }
  }

  ZombieFigure figure_;
  float side_;
};

}  // namespace

void SpawnMenuScenery(World& world, const ZombieData& zombieData) {
  world.engine.atlases.Preload("zombies");
  world.camera.position.y = kOutdoorCameraY;
  auto& backdrop = world.Spawn<Backdrop>();
  backdrop.SetNight(true);
  // The logo has one of its own.
  backdrop.hasMoon = false;
  world.Spawn<Weather>(backdrop, WeatherOptions{.thundersWithAnyRain = true});

  Random& random = world.engine.decoration;
  const auto withAnyHead = [&](BodyParts look) {
    look.head = random.Pick(zombieData.looks).head;
    return look;
  };
  world.Spawn<Passerby>(withAnyHead(zombieData[0]), Gait::Shamble, -5.4f, 1);
  world.Spawn<Passerby>(withAnyHead(zombieData[1]), Gait::Limp, 5.1f, -1);

  const int first = random.Range(0, kLookCount);
  const int second = (first + random.Range(1, kLookCount)) % kLookCount;
  world.Spawn<Onlooker>(zombieData[first], Gait::Shamble, -1);
  world.Spawn<Onlooker>(zombieData[second], Gait::Stagger, 1);
}

}  // namespace dunmere
