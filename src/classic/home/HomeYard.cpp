/*
 * Draws the home's still scenery and the loot that rises from a kill. The yard keeps no clock of
 * its own: its public daylight, light, beds and sleepers are read afresh at each draw, so whoever
 * sets them changes the picture at once. Layers are told apart by draw order, from the rooms at
 * the back through the beds to the cut-away house. FlyingLoot runs by itself from OnStart and
 * destroys itself when its flight ends.
 */
#include "classic/home/HomeYard.h"

#include <array>

#include "engine/anim/Tween.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

constexpr int kYardOrder = -20;
constexpr int kRoomsOrder = kYardOrder - 2;
constexpr int kBedsOrder = kYardOrder - 1;
/// The bedroom's floor, from the foot of the house.
constexpr Vec2 kBedroomFloor{0.72f, 1.64f};
/// Beds stand side by side, then bunks go over them; a house with more places than that sleeps on the floor.
constexpr int kBedsAbreast = 4;
constexpr int kBedsDrawn = 2 * kBedsAbreast;
constexpr float kBedStep = 0.88f;
constexpr Vec2 kLowerMattress{0, 0.24f};
constexpr Vec2 kUpperMattress{0, 0.74f};
/// Lamplight: the rooms keep most of it against the night outside.
constexpr Color kLamplight{1, 0.88f, 0.7f, 1};
constexpr float kLampReach = 0.85f;
constexpr std::array<Color, 4> kBlankets = {Color{0.72f, 0.33f, 0.26f, 1}, Color{0.36f, 0.5f, 0.66f, 1},
                                            Color{0.47f, 0.58f, 0.3f, 1}, Color{0.86f, 0.66f, 0.3f, 1}};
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
      rooms_(world.engine.atlases.Get("classic/house_rooms")),
      lamp_(world.engine.atlases.Get("classic/house_lamp")),
      bed_(world.engine.atlases.Get("classic/bed")),
      bunk_(world.engine.atlases.Get("classic/bunk")),
      blanket_(world.engine.atlases.Get("classic/blanket")),
      post_(world.engine.atlases.Get("classic/post")),
      lane_(world.engine.atlases.Get("classic/lane")) {}

void HomeYard::OnDraw(DrawList& list) const {
  for (const float y : kLaneYs) {
    // Pieces go from -14 in steps of 2.4 while they start left of the house: nine a lane, the last
    // at about 5.2.
    for (float x = kLaneLeft; x < kHouseX; x += kLaneStep) list.Add(lane_, Transform::At({x, y}), light, kYardOrder);
  }
  // By full day the rooms take the plain outdoor light; at daylight 0 they go 0.85 of the way to
  // lamplight, and at 0.5 they go 0.425.
  const Color indoors = Lerp(light, kLamplight, kLampReach * (1 - daylight));
  list.Add(rooms_, Transform::At(kHouseFoot), indoors, kRoomsOrder);
  DrawBeds(list, kHouseFoot + kBedroomFloor, indoors);
  list.Add(house_, Transform::At(kHouseFoot), light, kYardOrder);
  list.Add(lamp_, Transform::At(kHouseFoot), Color{1, 1, 1, 1 - daylight}, kYardOrder);
  list.Add(post_, Transform::At(kPostTop), light, kYardOrder + 1);
}

void HomeYard::DrawBeds(DrawList& list, Vec2 floor, Color indoors) const {
  // Places past the eighth get no bed, however large the count.
  for (int i = 0; i < std::min(beds, kBedsDrawn); ++i) {
    const bool isBunk = i >= kBedsAbreast;
    // The column repeats after four, so bed 5 is a bunk standing over bed 1, 0.88 to the right of
    // the first.
    const Vec2 foot = floor + Vec2{kBedStep * static_cast<float>(i % kBedsAbreast), 0};
    list.Add(isBunk ? bunk_ : bed_, Transform::At(foot), indoors, kBedsOrder);
    if (i >= sleepers) continue;
    const Color blanket = kBlankets[static_cast<std::size_t>(i) % kBlankets.size()];
    list.Add(blanket_, Transform::At(foot + (isBunk ? kUpperMattress : kLowerMattress)), blanket * indoors, kBedsOrder);
  }
}

std::string_view LootIcon(int kind) {
  static constexpr std::array<std::string_view, 7> kIcons = {
      "icons/bullets", "icons/food", "icons/water", "icons/medkits", "icons/metal", "icons/wood", "icons/stone"};
  // Kinds count from 1 and the array from 0. A kind out of range takes the nearest end: 0 shows
  // bullets and 9 shows stone.
  return kIcons[static_cast<std::size_t>(std::clamp(kind, 1, 7) - 1)];
}

FlyingLoot::FlyingLoot(World& world, std::string_view icon) : Object(world), icon_(world.engine.atlases.Get(icon)) {}

Routine FlyingLoot::Fly() {
  // Kept apart because each step overwrites position; adding to the present one would pile up the
  // offsets.
  const Vec2 from = position;
  co_await Tween(kFlight, Ease::Out, [this, from](float t) {
    position = from + Vec2{0.4f * t, kRise * t};
    scale_ = 0.6f + 0.5f * t;
    // Opaque for the first 0.6 of the flight, then fading evenly to nothing: at 0.8 alpha is 0.5.
    alpha_ = t < 0.6f ? 1 : (1 - t) / 0.4f;
  });
  Destroy();
}

void FlyingLoot::OnDraw(DrawList& list) const {
  list.Add(icon_, Transform::At(Position(), 0, {scale_, scale_}), Color{1, 1, 1, alpha_}, kLootOrder);
}

}  // namespace dunmere::classic
