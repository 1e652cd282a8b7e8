#include "classic/home/HomeYard.h"

#include <array>

#include "engine/anim/Tween.h"
#include "engine/world/World.h"
#include "scenery/Landscape.h"

namespace dunmere::classic {
namespace {

constexpr int kYardOrder = -20;
constexpr int kLootOrder = 60;
/// Where the post stands, under the player's feet.
constexpr Vec2 kPostTop{5.2f, -3.26f};
constexpr float kLaneYs[] = {-4.33f, -4.57f, -4.86f};
constexpr float kLaneLeft = -14;
constexpr float kLaneStep = 2.4f;
constexpr float kFlight = 1.1f;
constexpr float kRise = 1.6f;

}  // namespace

HomeYard::HomeYard(World& world)
    : Object(world),
      house_(world.engine.atlases.Get("classic/house")),
      lamp_(world.engine.atlases.Get("classic/house_lamp")),
      post_(world.engine.atlases.Get("classic/post")),
      lane_(world.engine.atlases.Get("classic/lane")) {}

void HomeYard::OnDraw(DrawList& list) const {
  for (const float y : kLaneYs) {
    for (float x = kLaneLeft; x < kHouseX; x += kLaneStep) list.Add(lane_, Transform::At({x, y}), light, kYardOrder);
  }
  list.Add(house_, Transform::At({kHouseX, kRoadY - 0.42f}), light, kYardOrder);
  list.Add(lamp_, Transform::At({kHouseX, kRoadY - 0.42f}), Color{1, 1, 1, 1 - daylight}, kYardOrder);
  list.Add(post_, Transform::At(kPostTop), light, kYardOrder + 1);
}

std::string_view LootIcon(int kind) {
  static constexpr std::array<std::string_view, 7> kIcons = {
      "icons/bullets", "icons/food", "icons/water", "icons/medkits", "icons/metal", "icons/wood", "icons/stone"};
  return kIcons[static_cast<std::size_t>(std::clamp(kind, 1, 7) - 1)];
}

FlyingLoot::FlyingLoot(World& world, std::string_view icon) : Object(world), icon_(world.engine.atlases.Get(icon)) {}

Routine FlyingLoot::Fly() {
  const Vec2 from = position;
  co_await Tween(kFlight, Ease::Out, [this, from](float t) {
    position = from + Vec2{0.4f * t, kRise * t};
    scale_ = 0.6f + 0.5f * t;
    alpha_ = t < 0.6f ? 1 : (1 - t) / 0.4f;
  });
  Destroy();
}

void FlyingLoot::OnDraw(DrawList& list) const {
  list.Add(icon_, Transform::At(Position(), 0, {scale_, scale_}), Color{1, 1, 1, alpha_}, kLootOrder);
}

}  // namespace dunmere::classic
