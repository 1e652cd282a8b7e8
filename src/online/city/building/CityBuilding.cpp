#include "online/city/building/CityBuilding.h"

#include <cmath>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"
#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

constexpr Color kOutline = Color::Hex(0x231f20);
constexpr Color kBrick = Color::Hex(0x8c4a36);
constexpr Color kBrickDark = Color::Hex(0x6a3628);
constexpr Color kEarthTop = Color::Hex(0x3a2f22);
constexpr Color kEarthDeep = Color::Hex(0x1c1814);
constexpr Color kStreet = Color::Hex(0x3b3a38);
constexpr Color kKerb = Color::Hex(0x6d6a64);
constexpr Color kRoofTank = Color::Hex(0x59606a);

constexpr float kWallWidth = 0.26f;
/// The street runs this far either side of the building, past anything the view can reach.
constexpr float kStreetLeft = -40;
constexpr float kStreetRight = 40;
constexpr float kStreetDepth = 0.5f;
/// The soil's picture is drawn smaller than it is baked, so that its stones keep to the size of the rooms' rubble.
constexpr float kSoilScale = 0.65f;

/// The building's walls stand a little outside the rooms.
constexpr CityOutlineOffsets kOffsets{
    .bottomLeft = {-0.05f, 0},
    .bottomRight = {0.05f, 0},
    .topLeft = {{{-0.05f, 0.08f}, {-0.05f, 0.08f}, {-0.05f, 0.08f}}},
    .topRight = {{{0.05f, 0.08f}, {0.05f, 0.08f}, {0.05f, 0.08f}}},
};

std::vector<std::vector<OnlineRoom*>> Grid(const std::vector<std::vector<std::optional<CityRoomPlan>>>& rooms) {
  std::vector<std::vector<OnlineRoom*>> grid(rooms.size());
  for (std::size_t r = 0; r < rooms.size(); ++r) grid[r].assign(rooms[r].size(), nullptr);
  return grid;
}

/// A straight band from `from` to `to`, `width` across.
void Band(DrawList& list, Vec2 from, Vec2 to, float width, Color color, int order) {
  const Vec2 along = to - from;
  const float length = std::hypot(along.x, along.y);
  if (length <= 0) return;
  const Vec2 across = Vec2{-along.y, along.x} * (width / 2 / length);
  const Vec2 stretch = along * (width / 2 / length);
  list.AddQuad(nullptr,
               {Corner{from - across - stretch, color, {}}, Corner{to - across + stretch, color, {}},
                Corner{to + across + stretch, color, {}}, Corner{from + across - stretch, color, {}}},
               order);
}

/// The street's other buildings, dark against the night: picture, how far from the building's side (left of it when
/// negative), size, and where someone still keeps a light, from the middle and up the height.
struct Neighbour {
  std::string_view picture;
  float x;
  float scale;
  std::array<Vec2, 2> windows;
};
constexpr Neighbour kNeighbours[] = {
    {"outdoors/city/tower_torn", -18, 2.2f, {{{-0.4f, 0.3f}, {0.3f, 0.55f}}}},
    {"outdoors/city/flats", -12.5f, 2.4f, {{{-1.2f, 0.25f}, {0.8f, 0.5f}}}},
    {"outdoors/city/block", -7, 2.6f, {{{0.2f, 0.4f}, {-0.5f, 0.7f}}}},
    {"outdoors/city/tower_holed", -2.4f, 2.3f, {{{-0.3f, 0.2f}, {0.4f, 0.62f}}}},
    {"outdoors/city/factory", 4, 2.1f, {{{-1.5f, 0.22f}, {1.1f, 0.35f}}}},
    {"outdoors/city/tower_leaning", 9.5f, 2.2f, {{{0.1f, 0.3f}, {0.5f, 0.6f}}}},
    {"outdoors/city/block", 14, 2.5f, {{{-0.6f, 0.45f}, {0.5f, 0.2f}}}},
    {"outdoors/city/tower_spire", 19, 2.0f, {{{0.1f, 0.35f}, {-0.2f, 0.55f}}}},
};
constexpr Color kNeighbourShade = Color::Hex(0x161d2b);
constexpr Color kNeighbourWindow = Color::Hex(0xffc06a);
constexpr Color kStar = Color::Hex(0xdfe6ff);
constexpr int kStars = 140;

/// The night is the same on every trip: it has its own chance.
constexpr std::uint64_t kNightSeed = 1907;

}  // namespace

CityBuilding::CityBuilding(World& world, CityRoomContext& context, CityPlan planned)
    : Object(world),
      plan(std::move(planned)),
      soil_(world.engine.atlases.Get("building/soil")),
      topRooms_(Grid(plan.topRooms)),
      bottomRooms_(Grid(plan.bottomRooms)) {
  const auto spawn = [&](const CityCell& cell, const CityRoomPlan& room) {
    OnlineRoom& made = world.Spawn<OnlineRoom>(context, cell, room, cell == CityPlan::kEntrance);
    (cell.isBasement ? bottomRooms_ : topRooms_)[cell.row][cell.column] = &made;
    rooms_.push_back(&made);
  };
  for (int r = 0; r < plan.Floors(); ++r) {
    for (int c = 0; c < plan.Columns(); ++c) {
      if (const CityRoomPlan* room = plan.Find({false, r, c})) spawn({false, r, c}, *room);
    }
  }
  for (int r = plan.Levels() - 1; r >= 0; --r) {
    for (int c = 0; c < plan.BasementColumns(); ++c) {
      if (const CityRoomPlan* room = plan.Find({true, r, c})) spawn({true, r, c}, *room);
    }
  }
  const auto find = [this](const std::optional<CityCell>& cell) { return cell ? Find(*cell) : nullptr; };
  for (OnlineRoom* room : rooms_) {
    room->topRoom = find(room->plan.topRoom);
    room->bottomRoom = find(room->plan.bottomRoom);
    room->leftRoom = find(room->plan.leftRoom);
    room->rightRoom = find(room->plan.rightRoom);
  }
  outline_ = CityOutline(plan, {kCityRoomSize.x / 2, kCityRoomSize.y / 2}, kOffsets);
  groundRight_ = Find({false, 0, plan.Columns() - 1})->Area().max.x;
  Random night(kNightSeed);
  for (int i = 0; i < kStars; ++i) {
    stars_.push_back({.at = {night.Range(kStreetLeft, kStreetRight), night.Range(7.f, 26.f)},
                      .size = night.Range(0.015f, 0.04f),
                      .pace = night.Range(0.6f, 1.6f)});
  }
}

OnlineRoom* CityBuilding::Find(const CityCell& cell) const {
  const auto& grid = cell.isBasement ? bottomRooms_ : topRooms_;
  if (cell.row < 0 || cell.row >= static_cast<int>(grid.size())) return nullptr;
  const auto& row = grid[cell.row];
  if (cell.column < 0 || cell.column >= static_cast<int>(row.size())) return nullptr;
  return row[cell.column];
}

Rect CityBuilding::Bounds() const {
  Rect bounds = Entrance().Area();
  for (const OnlineRoom* room : rooms_) {
    const Rect area = room->Area();
    bounds = {{std::min(bounds.min.x, area.min.x), std::min(bounds.min.y, area.min.y)},
              {std::max(bounds.max.x, area.max.x), std::max(bounds.max.y, area.max.y)}};
  }
  return bounds;
}

void CityBuilding::DrawNight(DrawList& list) const {
  const Rect ground = Entrance().Area();
  const float street = ground.min.y;
  const float now = world.time.Now();
  // Stars over the whole height that the view can reach, which the low sky does not.
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    const Star& star = stars_[i];
    const Vec2 at = star.at + Vec2{0, street};
    const float twinkle = 0.55f + 0.45f * std::sin(now * star.pace + static_cast<float>(i));
    list.AddRect({at - Vec2{star.size, star.size}, at + Vec2{star.size, star.size}}, kStar.Faded(twinkle),
                 kSkyOrder + 1);
  }
  // The rest of the street, with a lit window here and there where someone still hides.
  Atlases& atlases = world.engine.atlases;
  for (std::size_t i = 0; i < std::size(kNeighbours); ++i) {
    const Neighbour& neighbour = kNeighbours[i];
    const float x = neighbour.x < 0 ? ground.min.x + neighbour.x : groundRight_ + neighbour.x;
    const Sprite& picture = atlases.Get(neighbour.picture);
    list.Add(picture, Transform::At({x, street}, 0, {neighbour.scale, neighbour.scale}), kNeighbourShade,
             kYardOrder - 3);
    const float height = picture.box.Height() / 100 * neighbour.scale;
    for (const Vec2 window : neighbour.windows) {
      const Vec2 at{x + window.x, street + height * window.y};
      const float flicker = 0.7f + 0.3f * std::sin(now * 1.7f + at.x);
      list.AddRect({at, at + Vec2{0.22f, 0.3f}}, kNeighbourWindow.Faded(0.55f * flicker), kYardOrder - 2);
    }
  }
}

void CityBuilding::OnDraw(DrawList& list) const {
  DrawNight(list);
  const Rect ground = Entrance().Area();
  const float street = ground.min.y;
  float basementTop = street - kStreetDepth;
  for (const OnlineRoom* room : rooms_) {
    if (room->cell.isBasement) basementTop = std::max(basementTop, room->Area().max.y);
  }
  // The street, and the earth that the basement is dug into.
  list.AddRect({{kStreetLeft, street - 0.12f}, {kStreetRight, street}}, kKerb, kYardOrder);
  list.AddGradient({{kStreetLeft, basementTop - 12}, {kStreetRight, street - 0.12f}}, kEarthDeep, kEarthTop,
                   kYardOrder - 1);
  // Under the street, layers of soil with what lies buried in them, darkening into the deep earth; every other
  // stretch mirrored, so that the pipes and bricks do not march along in step.
  const float stretch = soil_.box.Width() * kSoilScale;
  bool isMirrored = false;
  for (float x = kStreetLeft; x < kStreetRight; x += stretch, isMirrored = !isMirrored) {
    const Transform place = isMirrored ? Transform::At({x + stretch, street - 0.45f}, 0, {-kSoilScale, kSoilScale})
                                       : Transform::At({x, street - 0.45f}, 0, {kSoilScale, kSoilScale});
    list.Add(soil_, place, kWhite, kYardOrder - 1);
  }
  list.AddRect({{kStreetLeft, street - 0.45f}, {kStreetRight, street - 0.12f}}, kStreet, kYardOrder);
  for (float x = kStreetLeft; x < kStreetRight; x += 2.6f) {
    list.AddRect({{x, street - 0.3f}, {x + 1.1f, street - 0.26f}}, kKerb * 0.9f, kYardOrder);
  }
  // The building's brick walls round the floors above ground, a water tank on its highest roof.
  for (std::size_t i = 1; i < outline_.size(); ++i) {
    Band(list, outline_[i - 1], outline_[i], kWallWidth + 0.07f, kOutline, kHouseFrameOrder + 2);
  }
  for (std::size_t i = 1; i < outline_.size(); ++i) {
    const Color brick = outline_[i - 1].x == outline_[i].x ? kBrickDark : kBrick;
    Band(list, outline_[i - 1], outline_[i], kWallWidth, brick, kHouseFrameOrder + 2);
  }
  const auto highest = std::ranges::max_element(outline_, {}, &Vec2::y);
  if (highest != outline_.end()) {
    const Vec2 roof = *highest + Vec2{kCityRoomSize.x * 0.35f, kWallWidth / 2};
    list.AddRect({roof + Vec2{-0.5f, 0}, roof + Vec2{0.5f, 0.05f}}, kOutline, kYardOrder);
    for (const float leg : {-0.4f, 0.35f}) {
      list.AddRect({roof + Vec2{leg, 0}, roof + Vec2{leg + 0.06f, 0.5f}}, kOutline, kYardOrder);
    }
    list.AddRect({roof + Vec2{-0.55f, 0.5f}, roof + Vec2{0.55f, 1.25f}}, kOutline, kYardOrder);
    list.AddGradient({roof + Vec2{-0.5f, 0.54f}, roof + Vec2{0.5f, 1.2f}}, kRoofTank * 0.8f, kRoofTank, kYardOrder);
  }
}

}  // namespace dunmere
