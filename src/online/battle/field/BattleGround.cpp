#include "online/battle/field/BattleGround.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/world/World.h"
#include "scenery/Backdrop.h"
#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

/// Where the road's picture ends, and the earth's colour there.
constexpr float kEarthTop = kRoadY - 1.4f;
constexpr Color kEarth = Color::Hex(0x463927);
constexpr Color kDeepEarth = Color::Hex(0x2c241a);
/// The bank's dirt and what lies in the earth, in the light of the sky.
constexpr Color kBank = Color::Hex(0x7d6a50);
constexpr Color kClods = Color::Hex(0x5e5040);
/// Stones and weeds strewn over the earth, a period's worth: along it, how far down the earth, and their size.
struct Clod {
  bool isWeed;
  float x, down, scale;
};
constexpr Clod kClodsAlong[] = {{false, 0.6f, 0.25f, 0.7f}, {true, 2.4f, 0.55f, 0.8f},  {false, 4.1f, 0.8f, 1.1f},
                                {true, 5.8f, 0.3f, -0.6f},  {false, 7.5f, 0.6f, -0.9f}, {true, 9.4f, 0.85f, 1.2f},
                                {false, 10.9f, 0.4f, 0.6f}};
constexpr float kClodPeriod = 12;
/// Below this much earth the strewn pieces are left out, as they would crowd the road.
constexpr float kLeastEarth = 1;
/// The bank keeps this far below the road, however little ground shows; its dirt reaches this high, and only the
/// rebar above it.
constexpr float kBankGap = 0.05f;
constexpr float kBankTop = 1.5f;

}  // namespace

BattleGround::BattleGround(World& world, const Backdrop& sky)
    : Object(world),
      sky_(sky),
      bank_(world.engine.atlases.Get("battle/bank")),
      rubble_(world.engine.atlases.Get("outdoors/front/rubble")),
      weeds_(world.engine.atlases.Get("outdoors/front/weeds")) {}

void BattleGround::OnDraw(DrawList& list) const {
  const Rect view = world.camera.Visible();
  if (view.min.y >= kEarthTop) return;
  const SkyColors colors = sky_.Colors();
  list.AddGradient({view.min, {view.max.x, kEarthTop}}, kDeepEarth * colors.ambient, kEarth * colors.ambient,
                   kLandOrder);
  // The bank stands on the view's lower edge, and sinks below it where the ground is too short to hold it.
  const float base = std::min(view.min.y, kEarthTop - kBankGap - bank_.box.Height());
  const float earth = kEarthTop - (base + kBankTop);
  if (earth > kLeastEarth) {
    const float from = std::floor(view.min.x / kClodPeriod) * kClodPeriod;
    for (float start = from; start < view.max.x; start += kClodPeriod) {
      for (const Clod& clod : kClodsAlong) {
        const Vec2 at{start + clod.x, kEarthTop - clod.down * earth};
        list.Add(clod.isWeed ? weeds_ : rubble_, Transform::At(at, 0, {clod.scale, std::abs(clod.scale)}),
                 kClods * colors.ambient, kLandOrder);
      }
    }
  }
  const float period = bank_.box.Width();
  const float first = std::floor((view.min.x - bank_.box.min.x) / period) * period;
  for (float x = first; x < view.max.x; x += period) {
    list.Add(bank_, Transform::At({x, base}), kBank * colors.ambient, kForegroundOrder);
  }
}

}  // namespace dunmere
