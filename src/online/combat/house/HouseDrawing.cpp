/*
 * Paints each room of the floors in use with its lamp, shaft and walls, adds the roof on the
 * highest floor, and lays the slabs in a second pass. Motion is worked out from the painter's
 * clock alone, so nothing is stored between frames and no update step is needed. The order
 * constants set the layers, and within one order a later call covers an earlier one.
 * DrawLiftLeaves serves both LiftDoor, for lifts that work, and DrawRoom, for those that lead
 * nowhere yet.
 */
#include "online/combat/house/HouseDrawing.h"

#include "online/combat/DrawOrder.h"
#include "online/combat/house/House.h"

namespace dunmere {
namespace {

constexpr std::array<std::string_view, kMaxRooms> kRoomPictures = {
    "house/rooms/kitchen",   "house/rooms/workshop", "house/rooms/store",   "house/rooms/bunks",
    "house/rooms/infirmary", "house/rooms/lounge",   "house/rooms/command", "house/rooms/garden"};
constexpr std::string_view kLaboratory = "house/rooms/laboratory";
constexpr std::string_view kShaft = "house/lift/shaft";

constexpr Color kLampLight = Color::Hex(0xffc06a);
constexpr Color kLabLight = Color::Hex(0x7dffa0);
constexpr Color kSmoke = Color::Hex(0xd8d8d8);
constexpr int kBubbleCount = 7;
constexpr int kConsoleLights = 6;
constexpr int kSmokePuffs = 8;

/// The floors that a lift joins have their shafts in the same column.
std::optional<float> ShaftX(int room) {
  const int floor = FloorOfRoom(room);
  const Rect area = RoomArea(room);
  // The lift that comes up from below, then the one that goes on above. Floor 0 has none below and
  // the top floor none above, hence the range check. Room 3, on the left of floor 1, skips lift 0
  // at 7.6 and gets lift 1 at 0.3; room 1 gets none.
  for (const int lift : {floor - 1, floor}) {
    if (lift >= 0 && lift < Count(kLiftX) && kLiftX[lift] > area.min.x && kLiftX[lift] < area.max.x)
      return kLiftX[lift];
  }
  return std::nullopt;
}

/// Where the `index`th of `count` things that follow each other round a loop is, from 0 to 1.
float Cycle(float turns, int index, int count) {
  // With `turns` at 0.9, the fourth of six things is at 0.9 + 3/6 = 1.4, which wraps to 0.4.
  // `turns` must not be negative, as fmod keeps the sign.
  return std::fmod(turns + static_cast<float>(index) / static_cast<float>(count), 1.f);
}

void DrawLamp(const HousePainter& painter, int room) {
  constexpr std::string_view kLamp = "house/frame/lamp";
  const Rect area = RoomArea(room);
  // The shift for each room keeps the lamps from swinging in step.
  const float phase = painter.seconds + static_cast<float>(room) * 1.7f;
  const float sway = 1.6f * std::sin(phase * 1.1f);
  // Two sines of unlike speeds hide the repeat, and their product keeps the change within 4
  // percent either way.
  const float flicker = 1 + 0.04f * std::sin(phase * 7) * std::sin(phase * 2.3f);
  const Color color = kLampLight.Faded(Lerp(0.2f, 0.62f, painter.light.darkness) * flicker);
  const Vec2 hook{area.Centre().x, area.max.y - kSlabThickness};
  // The bulb's offset turns with the lamp, so that the beam and the glow stay on it as it sways.
  const Vec2 bulb = hook + painter.Picture(kLamp).Point("bulb").Rotated(sway);
  painter.Shine("house/frame/light", bulb, color, kLampLightOrder, {1, 1}, sway);
  painter.Draw(kLamp, hook, painter.light.indoors, kLampLightOrder, {1, 1}, sway);
  painter.Glow(bulb, 0.6f, color, kLampLightOrder);
}

void DrawLaboratoryAtWork(const HousePainter& painter, Vec2 corner) {
  const Vec2 tank = corner + painter.Picture(kLaboratory).Point("tank");
  painter.Glow(tank + Vec2{0, 0.4f}, 1.5f, kLabLight.Faded(0.3f + 0.08f * std::sin(painter.seconds * 2)),
               kLampLightOrder);
  for (int i = 0; i < kBubbleCount; ++i) {
    const float rise = Cycle(painter.seconds * 0.35f, i, kBubbleCount);
    const float x = 0.22f * std::sin(static_cast<float>(i) * 2.4f) + 0.02f * std::sin(rise * 14);
    // The bubble has faded to nothing at the top, so its jump back to the bottom is not seen.
    painter.Glow(tank + Vec2{x, rise * 0.8f}, 0.11f, kWhite.Faded(1 - rise * rise), kLampLightOrder);
  }
  const Vec2 lights = corner + painter.Picture(kLaboratory).Point("lights");
  for (int i = 0; i < kConsoleLights; ++i) {
    // Steps of five in a ring of seven put the six lights at 0, 5, 3, 1, 6 and 4 sevenths, so that
    // they do not blink in a simple row.
    const bool isLit = Cycle(painter.seconds * 0.7f, i * 5, kConsoleLights + 1) < 0.5f;
    painter.Glow(lights + Vec2{0.056f * static_cast<float>(i), 0}, 0.1f, isLit ? kLabLight : kLampLight.Faded(0.3f),
                 kLampLightOrder);
  }
}

void DrawRoom(const HousePainter& painter, const House& house, int room) {
  const Vec2 corner = RoomArea(room).min;
  const bool isLaboratory = room == kLaboratoryRoom && house.HasLaboratory();
  const std::vector<std::string>& pictures = house.Look().rooms;
  // The look's picture wins over the laboratory's, and that over the base's own. The size is
  // checked first because a look may list fewer rooms than the house has.
  const std::string_view picture = room < Count(pictures) && !pictures[room].empty() ? std::string_view(pictures[room])
                                   : isLaboratory                                    ? kLaboratory
                                                                                     : kRoomPictures[room];
  painter.Draw(picture, corner, painter.light.indoors, kRoomOrder);
  if (isLaboratory) DrawLaboratoryAtWork(painter, corner);
  if (house.Look().isLit) DrawLamp(painter, room);

  const std::optional<float> x = ShaftX(room);
  if (!x) return;
  const Vec2 threshold{*x, corner.y};
  painter.Draw(kShaft, threshold, painter.light.indoors, kRoomOrder);
  // A lift that works draws its own leaves.
  const int floor = FloorOfRoom(room);
  // True when the shaft found is the one that starts on this floor, not the upper end of the lift
  // from below. Exact comparison works because `x` was copied from the same table. In a house of
  // one room, lift 0 leads up to a missing floor, so its leaves are drawn shut and boarded over.
  const bool leadsUp = floor < Count(kLiftX) && kLiftX[floor] == *x;
  if (leadsUp && floor + 1 >= FloorCount(house.Rooms())) {
    DrawLiftLeaves(painter, threshold, 0);
    painter.Draw("house/lift/boards", threshold, painter.light.indoors, kFurnitureOrder);
  }
}

void DrawRoof(const HousePainter& painter, const House& house, int room) {
  const Vec2 corner{RoomArea(room).min.x, RoomArea(room).max.y};
  const std::string_view picture = IsRightRoom(room) ? "house/frame/roof_right" : "house/frame/roof_left";
  painter.Draw(picture, corner, painter.light.outdoors, kYardOrder);
  // Nobody keeps a fire in a house that has lost its lights.
  if (!IsRightRoom(room) || !house.Look().isLit) return;
  const Vec2 chimney = corner + painter.Picture(picture).Point("chimney");
  for (int i = 0; i < kSmokePuffs; ++i) {
    const float age = Cycle(painter.seconds * 0.16f, i, kSmokePuffs);
    const float size = Lerp(0.25f, 1.f, age);
    // A puff drifts left ever faster as it rises. Its strength grows for the first eleventh of its
    // life and then falls evenly to zero, which hides the restart of the loop.
    painter.Draw("house/frame/glow", chimney + Vec2{-0.7f * age * age, 1.2f * age},
                 (kSmoke * painter.light.outdoors).Faded(0.5f * std::min(1 - age, age * 10)), kYardOrder, {size, size});
  }
}

void DrawWalls(const HousePainter& painter, const House& house, int room) {
  const Rect area = RoomArea(room);
  const Vec2 rightCorner{area.max.x, area.min.y};
  // Floors differ in height, such as 1.561 for the ground floor and 1.518 for the next, so the
  // wall pictures are stretched to fit.
  const Vec2 height{1, area.Height() / painter.Picture("house/frame/wall").box.max.y};
  const bool hasNeighbour = house.HasRoom(RoomBeside(room));
  const Color walls = painter.light.walls;
  // The right room draws the wall between two neighbours. The left one closes its inner side only
  // when it stands alone, with a mirrored breach, so that the middle is not drawn twice.
  if (IsRightRoom(room)) {
    painter.Draw("house/frame/wall", rightCorner, walls, kHouseFrameOrder, height);
    painter.Draw(hasNeighbour ? "house/frame/pillar" : "house/frame/breach", area.min,
                 hasNeighbour ? painter.light.indoors : walls, kHouseFrameOrder, height);
  } else {
    painter.Draw("house/frame/breach", area.min, walls, kHouseFrameOrder, height);
    if (!hasNeighbour) painter.Draw("house/frame/breach", rightCorner, walls, kHouseFrameOrder, {-1, height.y});
  }
}

}  // namespace

void DrawHouse(const HousePainter& painter, const House& house) {
  const int floors = FloorCount(house.Rooms());
  // Counts in whole floors: 3 rooms give 2 floors and so 4 turns, the last of which draws an empty
  // plot.
  for (int room = 0; room < floors * kRoomsPerFloor; ++room) {
    if (!house.HasRoom(room)) {
      painter.Draw("house/frame/plot", RoomArea(room).min, painter.light.walls, kRoomOrder);
      continue;
    }
    DrawRoom(painter, house, room);
    DrawWalls(painter, house, room);
    if (FloorOfRoom(room) == floors - 1) DrawRoof(painter, house, room);
  }
  // The left column last, so that its slabs' whole ends cover the broken ends of the right one's.
  for (const bool isRight : {true, false}) {
    for (int room = 0; room < kMaxRooms; ++room) {
      if (!house.HasRoom(room) || IsRightRoom(room) != isRight) continue;
      const Rect area = RoomArea(room);
      painter.Draw("house/frame/slab", {area.min.x, area.max.y}, painter.light.walls, kHouseFrameOrder);
      if (FloorOfRoom(room) == 0) painter.Draw("house/frame/footing", area.min, painter.light.walls, kHouseFrameOrder);
    }
  }
}

void DrawLiftLeaves(const HousePainter& painter, Vec2 threshold, float opening) {
  const Sprite& shaft = painter.Picture(kShaft);
  for (const float side : {-1.f, 1.f}) {
    // Each leaf narrows towards its own jamb instead of sliding, from full width to a tenth; half
    // open it is 0.55 wide. The sign of `side` mirrors one of them.
    painter.Draw("house/lift/leaf", threshold + shaft.Point("jamb") * side, painter.light.indoors, kFurnitureOrder,
                 {side * Lerp(1.f, 0.1f, opening), 1});
  }
  painter.Glow(threshold + shaft.Point("signal"), 0.45f, kLampLight.Faded(opening), kLampLightOrder);
}

}  // namespace dunmere
