/*
 * Paints a room in its present state: walls, furniture, stairs, doors and loot piles, each placed
 * from the room's centre or its area. Nothing here changes the room; the plan, the rolled fill,
 * the joined neighbours and the door and loot flags decide what appears. Constants from the shared
 * draw order set the layers, and shapes that share a layer are added back to front, so the order
 * of the calls matters as well. Lamps and glows move with the world's clock alone and keep no
 * state.
 */
#include <cmath>

#include "engine/world/World.h"
#include "online/city/building/CityLooks.h"
#include "online/city/building/OnlineRoom.h"
#include "online/combat/DrawOrder.h"

namespace dunmere {
namespace {

struct Furnishing {
  std::string_view picture;
  /// From the room's centre.
  float x;
  // Used by entries that give only a picture and a place; a third value in the tables below
  // replaces it.
  float scale = 1.2f;
  // Turns the picture round by negating its width scale, so 1.2 becomes -1.2 while the height
  // stays as it was.
  bool isMirrored = false;
};

// The wall runs as a gradient from lowerWall at the floor to wall at the ceiling, and the skirting
// is lowerWall darkened to 0.8.
struct RoomLook {
  Color wall;
  Color lowerWall;
  std::array<Furnishing, 3> furniture;
  /// Whether a lamp still hangs there.
  bool hasLamp;
};

// Rooms of flats, offices and shops, each left as it was when people ran.
constexpr std::array<RoomLook, kCityRoomLooks> kLooks = {{
    {Color::Hex(0x9fae8f),
     Color::Hex(0x7d8c6f),
     {{{"house/props/bed", -2.35f}, {"house/props/table", 2.45f}, {"house/props/rubble", 0.6f, 1.1f}}},
     true},
    {Color::Hex(0xc9a08e),
     Color::Hex(0xa57f6e),
     {{{"house/props/armchair", -2.5f}, {"house/props/fridge", 2.7f}, {"house/props/boxes", -0.2f, 1.0f}}},
     true},
    {Color::Hex(0x9aa3b0),
     Color::Hex(0x7b8491),
     {{{"house/props/desk", -2.4f}, {"house/props/locker", 2.7f}, {"house/props/rubble", 0.5f, 0.9f, true}}},
     false},
    {Color::Hex(0xc7b27a),
     Color::Hex(0xa38f5c),
     {{{"house/props/bunk", 2.45f}, {"house/props/table", -2.5f, 1.1f}, {"house/props/tyres", 0.4f, 1.0f}}},
     true},
    {Color::Hex(0x86a8a2),
     Color::Hex(0x688883),
     {{{"house/props/cabinet", -2.75f}, {"house/props/stretcher", 2.3f}, {"house/props/rubble", -0.4f, 1.2f}}},
     false},
    {Color::Hex(0xa89ab5),
     Color::Hex(0x877a94),
     {{{"house/props/radio", -2.5f}, {"house/props/desk", 2.4f, 1.2f, true}, {"house/props/crates", 0.2f, 1.0f}}},
     true},
}};

// Shared by every basement room, whatever picture its plan names.
constexpr RoomLook kBasement = {Color::Hex(0x6f6a61),
                                Color::Hex(0x58544d),
                                {{{"house/props/tyres", -2.6f, 1.1f},
                                  {"house/props/sandbags", 2.55f, 1.1f},
                                  {"house/props/rubble", 0.3f, 1.3f, true}}},
                                false};

constexpr std::string_view kPiles[] = {"house/props/crates", "house/props/boxes", "house/props/ammo",
                                       "house/props/cabinet"};

constexpr Color kOutline = Color::Hex(0x231f20);
constexpr Color kSlab = Color::Hex(0x4d4842);
constexpr Color kPillar = Color::Hex(0x5e574f);
constexpr Color kDoorway = Color::Hex(0x1a1714);
constexpr Color kDoorLeaf = Color::Hex(0x7a5234);
constexpr Color kStep = Color::Hex(0x7a6a55);
constexpr Color kStepEdge = Color::Hex(0x4a3f33);
constexpr Color kWindowNight = Color::Hex(0x27344d);
constexpr Color kWindowFrame = Color::Hex(0x3d3833);
constexpr Color kLampLight = Color::Hex(0xffc06a);
constexpr Color kLootGlow = Color::Hex(0xf0b03c);

constexpr float kPillarWidth = 0.2f;
constexpr float kDoorWidth = 0.62f;
constexpr float kDoorHeight = 1.45f;
constexpr float kStairsWidth = 1.15f;
/// The opening that a flight passes through, in the ceiling below and the floor above: wide enough for the whole
/// squad, spread as it goes, so that nobody climbs in front of the slab beside it.
constexpr float kStairwellWidth = 1.45f;
// With 9 steps a tread is about 0.128 wide, and about 0.251 high in a room above ground, where
// 2.26 lies between the slab's top and the ceiling.
constexpr int kSteps = 9;

// A picture number outside the table is held to its ends: -1 gives the first look and 7 the last,
// so the index stays valid.
const RoomLook& LookOf(const OnlineRoom& room) {
  return room.cell.isBasement ? kBasement : kLooks[std::clamp(room.plan.picture, 0, kCityRoomLooks - 1)];
}

// Mind the order of the arguments: left, bottom, right, top, with y growing upwards.
Rect Box(float left, float bottom, float right, float top) { return {{left, bottom}, {right, top}}; }

/// A filled box with the look's dark outline round it.
void Outlined(DrawList& list, const Rect& box, Color fill, int order, float outline = 0.035f) {
  // The larger dark box goes in first and the fill over it, leaving a rim as wide as the outline
  // on all four sides. The rim reaches outside the box it is given.
  list.AddRect({box.min - Vec2{outline, outline}, box.max + Vec2{outline, outline}}, kOutline, order);
  list.AddRect(box, fill, order);
}

}  // namespace

void OnlineRoom::DrawWalls(DrawList& list) const {
  const Rect area = Area();
  const RoomLook& look = LookOf(*this);
  // The slab takes up the lowest 0.14 of the area, so whatever stands in the room is measured from
  // its top.
  const float floorTop = area.min.y + kCitySlab;
  // The wall, darker where the damp has climbed it, and a strip of skirting.
  list.AddGradient(Box(area.min.x, floorTop, area.max.x, area.max.y), look.lowerWall, look.wall, kRoomOrder);
  list.AddRect(Box(area.min.x, floorTop, area.max.x, floorTop + 0.08f), look.lowerWall * 0.8f, kRoomOrder);
  if (!cell.isBasement) {
    // Two windows onto the night behind the building.
    for (const float x : {-1.1f, 1.1f}) {
      // Each window is 0.84 wide and 0.85 high. Its top, 1.8 above the floor, leaves room below
      // the ceiling slab, whose underside is at 2.19 above ground.
      const Rect window = Box(Position().x + x - 0.42f, floorTop + 0.95f, Position().x + x + 0.42f, floorTop + 1.8f);
      Outlined(list, window, kWindowFrame, kRoomOrder, 0.05f);
      // Drawn 0.06 smaller on each side, so that the frame beneath shows as a border.
      list.AddGradient({window.min + Vec2{0.06f, 0.06f}, window.max - Vec2{0.06f, 0.06f}}, kWindowNight * 0.8f,
                       kWindowNight, kRoomOrder);
      list.AddRect(Box(Position().x + x - 0.02f, window.min.y, Position().x + x + 0.02f, window.max.y), kWindowFrame,
                   kRoomOrder);
    }
  } else {
    // Pipes along the ceiling.
    list.AddRect(Box(area.min.x, area.max.y - 0.32f, area.max.x, area.max.y - 0.22f), Color::Hex(0x48505a), kRoomOrder);
    list.AddRect(Box(area.min.x, area.max.y - 0.44f, area.max.x, area.max.y - 0.38f), Color::Hex(0x6b4b3a), kRoomOrder);
  }
  // Slabs and pillars frame every room; the building's walls are drawn over the outer ones.
  Outlined(list, Box(area.min.x, area.min.y, area.max.x, floorTop), kSlab, kHouseFrameOrder, 0.03f);
  // Only half a slab's thickness, 0.07, is drawn at the ceiling; the lamp hangs from its
  // underside.
  Outlined(list, Box(area.min.x, area.max.y - kCitySlab * 0.5f, area.max.x, area.max.y), kSlab, kHouseFrameOrder,
           0.03f);
  // Both values are left edges, so the right pillar starts one width in from the wall and stays
  // inside the area.
  for (const float x : {area.min.x, area.max.x - kPillarWidth}) {
    Outlined(list, Box(x, floorTop, x + kPillarWidth, area.max.y), kPillar, kHouseFrameOrder, 0.03f);
  }
  if (fill_.hasCrack) {
    // The side picks the picture: left of the centre gets the long crack, the centre and the right
    // of it the star.
    const Vec2 at{Position().x + fill_.crackX, floorTop + 1.2f};
    list.Add(world.engine.atlases.Get(fill_.crackX < 0 ? "building/crack/long" : "building/crack/star"),
             Transform::At(at, fill_.crackDegrees), kWhite.Faded(0.85f), kRoomOrder);
  }
}

void OnlineRoom::DrawFurniture(DrawList& list) const {
  const RoomLook& look = LookOf(*this);
  const float floorTop = Area().min.y + kCitySlab;
  Atlases& atlases = world.engine.atlases;
  for (const Furnishing& item : look.furniture) {
    // Put in world coordinates, to be compared with UpStairsX. A piece is dropped when it is less
    // than 0.9 from the middle of the flight, so a table can appear in one room and be absent from
    // another with the same look.
    const float x = Position().x + item.x;
    // Nothing stands in front of the stairs.
    if (plan.topRoom && std::abs(x - UpStairsX()) < 0.9f) continue;
    const Vec2 scale{item.isMirrored ? -item.scale : item.scale, item.scale};
    list.Add(atlases.Get(item.picture), Transform::At({x, floorTop}, 0, scale), kWhite * 0.9f, kFurnitureOrder);
  }
  if (!look.hasLamp) return;
  // Each cell shifts the clock, so that lamps in neighbouring rooms do not swing in step: one
  // column along is 3.9 ahead, one row along 1.3.
  const float now = world.time.Now() + static_cast<float>(cell.column * 3 + cell.row) * 1.3f;
  const float sway = 2.5f * std::sin(now * 0.9f);
  // The product of the two sines passes 0.85 only when both are near the same extreme, so the lamp
  // burns steadily and dips now and then to 0.35.
  const float flicker = std::sin(now * 13) * std::sin(now * 3.1f) > 0.85f ? 0.35f : 1.f;
  const Vec2 hook{Position().x, Area().max.y - kCitySlab * 0.5f};
  const Sprite& lamp = atlases.Get("house/frame/lamp");
  // Turned by the same sway as the lamp, so that the light stays on the bulb as it swings.
  const Vec2 bulb = hook + lamp.Point("bulb").Rotated(sway);
  list.Add(atlases.Get("house/frame/light"), Transform::At(bulb, sway, {1.3f, 1.3f}), kLampLight.Faded(0.42f * flicker),
           kLampLightOrder, Blend::Add);
  list.Add(lamp, Transform::At(hook, sway), kWhite, kLampLightOrder);
}

void OnlineRoom::DrawStairs(DrawList& list) const {
  const Rect area = Area();
  const float floorTop = area.min.y + kCitySlab;
  if (topRoom) {
    // A flight from the floor up through the ceiling, rising towards the room's side.
    const float x = UpStairsX();
    // One order above the slabs, so that the opening covers the ceiling slab, together with the
    // 0.03 of outline below it.
    list.AddRect(
        Box(x - kStairwellWidth / 2, area.max.y - kCitySlab * 0.5f - 0.03f, x + kStairwellWidth / 2, area.max.y),
        kDoorway, kHouseFrameOrder + 1);
    const bool risesLeft = plan.stairs == CityStairs::UpLeft;
    const float rise = (area.max.y - floorTop) / kSteps;
    const float run = kStairsWidth / kSteps;
    for (int step = 0; step < kSteps; ++step) {
      const float offset = static_cast<float>(step) * run;
      // Step 0 is the lowest and lies at the foot: the right end when the flight rises left, the
      // left end otherwise. The extra run in the first case is there because left is the tread's
      // left edge.
      const float left = risesLeft ? x + kStairsWidth / 2 - offset - run : x - kStairsWidth / 2 + offset;
      // Every step is a full column from the floor up, which makes the flight solid. The last one
      // ends exactly at the top of the area.
      const Rect tread = Box(left, floorTop, left + run, floorTop + rise * static_cast<float>(step + 1));
      list.AddRect(tread, kStep * (0.85f + 0.02f * static_cast<float>(step)), kHouseFrameOrder + 1);
      list.AddRect(Box(left, tread.max.y - 0.05f, left + run, tread.max.y), kStepEdge, kHouseFrameOrder + 1);
    }
    // The rail.
    const float low = risesLeft ? x + kStairsWidth / 2 : x - kStairsWidth / 2;
    const float high = risesLeft ? x - kStairsWidth / 2 : x + kStairsWidth / 2;
    for (int post = 0; post <= 4; ++post) {
      const float t = static_cast<float>(post) / 4;
      const float px = Lerp(low, high, t);
      const float py = floorTop + (area.max.y - floorTop) * t;
      // Posts are 0.6 high but cut off at the top of the area: above ground the fourth keeps
      // 0.565, and the last, which starts at the top, has no height.
      list.AddRect(Box(px - 0.025f, py, px + 0.025f, std::min(py + 0.6f, area.max.y)), kStepEdge, kHouseFrameOrder + 1);
    }
  }
  if (bottomRoom) {
    // The well of the stairs below, with a rail round it.
    const float x = DownStairsX();
    // Covers the whole thickness of the floor slab and 0.02 more, so that no edge of it shows
    // across the opening.
    list.AddRect(Box(x - kStairwellWidth / 2, area.min.y, x + kStairwellWidth / 2, floorTop + 0.02f), kDoorway,
                 kHouseFrameOrder + 1);
    list.AddRect(Box(x - kStairwellWidth / 2, floorTop + 0.55f, x + kStairwellWidth / 2, floorTop + 0.6f), kStepEdge,
                 kHouseFrameOrder + 1);
    // Fractions of the well's width: the posts stand at its two ends, 0.725 from the middle, and
    // at the middle itself.
    for (const float post : {-0.5f, 0.f, 0.5f}) {
      const float px = x + post * kStairwellWidth;
      list.AddRect(Box(px - 0.025f, floorTop, px + 0.025f, floorTop + 0.6f), kStepEdge, kHouseFrameOrder + 1);
    }
  }
}

void OnlineRoom::DrawDoors(DrawList& list) const {
  const float floorTop = Area().min.y + kCitySlab;
  // The entrance has a left door even without a room beyond it, since the squad comes in there
  // from the street; FirstRoomOpened marks that same door as open. The side is -1 for left and 1
  // for right, and mirrors the leaf and the knob.
  const struct {
    bool isThere;
    float x;
    bool isOpen;
    float side;
  } doors[] = {{leftRoom != nullptr || isEntrance, LeftDoorX(), openDoors_[0], -1},
               {rightRoom != nullptr, RightDoorX(), openDoors_[1], 1}};
  for (const auto& [isThere, x, isOpen, side] : doors) {
    if (!isThere) continue;
    const Rect frame = Box(x - kDoorWidth / 2, floorTop, x + kDoorWidth / 2, floorTop + kDoorHeight);
    // The surround is 0.07 wider at the sides and the top but not at the bottom, so it stands
    // flush on the floor.
    Outlined(list, {frame.min - Vec2{0.07f, 0}, frame.max + Vec2{0.07f, 0.07f}}, kWindowFrame, kFurnitureOrder - 1);
    list.AddRect(frame, kDoorway, kFurnitureOrder - 1);
    // A shut door fills its frame; an open one stands against the wall, seen edge on.
    const Rect leaf = isOpen ? Box(side < 0 ? frame.max.x - 0.14f : frame.min.x, frame.min.y,
                                   side < 0 ? frame.max.x : frame.min.x + 0.14f, frame.max.y)
                             : frame;
    // The open leaf is a strip 0.14 wide, at the right edge of a left door's frame and at the left
    // edge of a right door's.
    Outlined(list, leaf, kDoorLeaf, kFurnitureOrder - 1, 0.025f);
    if (!isOpen) {
      // About 0.2 from the door's middle, to the right on a left door and to the left on a right
      // one.
      const float knob = x - side * kDoorWidth * 0.32f;
      list.AddRect(Box(knob - 0.04f, floorTop + 0.68f, knob + 0.04f, floorTop + 0.76f), Color::Hex(0xd9c27a),
                   kFurnitureOrder - 1);
      list.AddRect(Box(frame.min.x + 0.08f, floorTop + 0.85f, frame.max.x - 0.08f, floorTop + 1.3f), kDoorLeaf * 0.85f,
                   kFurnitureOrder - 1);
    }
  }
}

void OnlineRoom::DrawLoot(DrawList& list) const {
  const float floorTop = Area().min.y + kCitySlab;
  Atlases& atlases = world.engine.atlases;
  // Swings between 0 and 1, which takes the glow's opacity from 0.25 to 0.45; the column shifts
  // it, so that rooms side by side do not pulse together.
  const float pulse = 0.5f + 0.5f * std::sin(world.time.Now() * 3 + static_cast<float>(cell.column));
  for (int spot = 0; spot < kLootSpots; ++spot) {
    // Asks whether a pile was ever here, not whether it still holds loot, so a searched one goes
    // on being drawn.
    if (!hasPile_[spot]) continue;
    const Vec2 at{Position().x + kCityLootSpotX[spot], floorTop};
    // The three spots take consecutive pictures out of four, so no two piles in a room look alike.
    // Row 1, column 2 gives 5, 6 and 7, which wrap to boxes, ammo and cabinet.
    const std::string_view picture = kPiles[(cell.row * 3 + cell.column + spot) % std::size(kPiles)];
    const bool isFull = lootsMatrix_[spot];
    // A searched pile is left open and dark.
    list.Add(atlases.Get(picture), Transform::At(at, isFull ? 0.f : -6.f, {0.9f, isFull ? 0.9f : 0.8f}),
             isFull ? kWhite : kWhite * 0.55f, kFurnitureOrder + 1);
    // The glow waits until the room is cleaned and the squad stands in it, and goes out once the
    // spot is emptied.
    if (isFull && ShowsButtons()) {
      list.Add(atlases.Get("house/frame/glow"), Transform::At(at + Vec2{0, 0.3f}, 0, {1.4f, 1.f}),
               kLootGlow.Faded(0.25f + 0.2f * pulse), kFurnitureOrder + 1, Blend::Add);
    }
  }
}

}  // namespace dunmere
