/*
 * Draws the props, graffiti and barricades of a house's plan in the house's own space, under the
 * light that the painter gives. It copies these lists at construction, so the plan may be moved or
 * dropped afterwards, as `RaidHouses::Add` does. The house is only referred to and must outlive
 * the drawing.
 */
#include "online/raid/houses/RaidFurnishing.h"

#include "core/Text.h"
#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/house/HouseLayout.h"
#include "ui/text/TextBlock.h"

namespace dunmere {
namespace {

/// Where the two props of a room stand, as shares of its width.
constexpr float kPropPlaces[] = {0.27f, 0.73f};
/// Graffiti are sprayed at about head height.
constexpr float kGraffitiHeight = 0.95f;
constexpr float kWordsHeight = 0.3f;
constexpr float kWordsWidth = 2.6f;

Color TintOf(GraffitiTint tint) {
  switch (tint) {
    case GraffitiTint::Black: return {0.17f, 0.17f, 0.17f, 1};
    case GraffitiTint::Red: return {0.51f, 0.07f, 0.07f, 1};
    case GraffitiTint::White: break;
  }
  return {0.88f, 0.88f, 0.88f, 1};
}

}  // namespace

RaidFurnishing::RaidFurnishing(World& world, House& house, const HousePlan& plan)
    : Object(world), house_(house), props_(plan.props), graffiti_(plan.graffiti), barricades_(plan.barricades) {
  SetParent(&house);
}

void RaidFurnishing::OnDraw(DrawList& list) const {
  const HousePainter painter(list, house_);
  for (const PropPlan& prop : props_) {
    // Slot 5 is in room 5 / 2 = 2 and takes place 5 % 2 = 1, which is 0.73 of the way across.
    const Rect area = RoomArea(prop.slot / 2);
    const bool isMirrored = prop.picture.ends_with(kMirroredProp);
    // The mirror mark is no part of the picture's real name, so it is cut off before the painter
    // gets it.
    const std::string_view picture =
        std::string_view(prop.picture).substr(0, prop.picture.size() - (isMirrored ? kMirroredProp.size() : 0));
    const Vec2 at{Lerp(area.min.x, area.max.x, kPropPlaces[prop.slot % 2]), area.min.y};
    painter.Draw(picture, at, painter.light.indoors, kFurnitureOrder, {isMirrored ? -1.f : 1.f, 1});
  }
  for (const GraffitiPlan& graffiti : graffiti_) DrawGraffiti(list, painter, graffiti);
  for (const BarricadePlan& barricade : barricades_) {
    // Barricades stand out on the roof, so they take the light of the walls instead of the rooms.
    painter.Draw(barricade.picture, barricade.position, painter.light.walls, kHouseFrameOrder + 1,
                 {barricade.isMirrored ? -1.f : 1.f, 1});
  }
}

void RaidFurnishing::DrawGraffiti(DrawList& list, const HousePainter& painter, const GraffitiPlan& graffiti) const {
  const Rect area = RoomArea(graffiti.room);
  const Vec2 at{area.Centre().x, area.min.y + kGraffitiHeight};
  const Color paint = TintOf(graffiti.tint) * painter.light.indoors;
  // A sign's picture goes before words, and it is drawn at its own size without the fitting below.
  if (!graffiti.picture.empty()) {
    painter.Draw(graffiti.picture, at, paint, kFurnitureOrder - 1, {1, 1}, graffiti.degrees);
    return;
  }
  const ui::TextStyle style{.weight = Weight::Bold, .wraps = false};
  const ui::TextBlock block(world.engine.fonts, Literal(graffiti.words), style);
  // Text without any width would make the zoom below divide by zero.
  if (block.Size().x <= 0) return;
  // The smaller zoom keeps the words within both limits. At a text size of 60 the height allows
  // 0.3 / 60 = 0.005, but words 800 wide allow only 2.6 / 800 = 0.00325, so that is used.
  const float zoom = std::min(kWordsHeight / style.size, kWordsWidth / block.Size().x);
  // Read from the right: the block's centre moves to the origin, so that it is tilted and shrunk
  // about its middle, and then it goes to its place on the wall and into the world. The negative y
  // zoom is needed because text runs downwards while the house's y grows upwards.
  const Transform place =
      house_.ToWorld() * Transform::At(at, graffiti.degrees, {zoom, -zoom}) * Transform::At(-block.Size() / 2);
  block.Draw(list, place, paint, kFurnitureOrder - 1);
}

}  // namespace dunmere
