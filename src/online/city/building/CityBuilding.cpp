#include "online/city/building/CityBuilding.h"

#include <cmath>

#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"

namespace dunmere {
namespace {

constexpr Color kOutline = Color::Hex(0x231f20);
constexpr Color kBrick = Color::Hex(0x8c4a36);
constexpr Color kBrickDark = Color::Hex(0x6a3628);
constexpr Color kEarthTop = Color::Hex(0x4a3d30);
constexpr Color kEarthDeep = Color::Hex(0x1c1814);
constexpr Color kStreet = Color::Hex(0x3b3a38);
constexpr Color kKerb = Color::Hex(0x6d6a64);
constexpr Color kRoofTank = Color::Hex(0x59606a);

constexpr float kWallWidth = 0.26f;
/// The street runs this far either side of the building, past anything the view can reach.
constexpr float kStreetLeft = -40;
constexpr float kStreetRight = 40;
constexpr float kStreetDepth = 0.5f;

/// The building's walls stand a little outside the rooms.
constexpr CityOutlineOffsets kOffsets{
    .bottomLeft = {-0.05f, 0},
    .bottomRight = {0.05f, 0},
    .topLeft = {{{-0.05f, 0.08f}, {-0.05f, 0.08f}, {-0.05f, 0.08f}}},
    .topRight = {{{0.05f, 0.08f}, {0.05f, 0.08f}, {0.05f, 0.08f}}},
};

std::vector<std::vector<CityRoom*>> Grid(const std::vector<std::vector<std::optional<CityRoomPlan>>>& rooms) {
  std::vector<std::vector<CityRoom*>> grid(rooms.size());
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

}  // namespace

CityBuilding::CityBuilding(World& world, CityRoomContext& context, CityPlan planned)
    : Object(world), plan(std::move(planned)), topRooms_(Grid(plan.topRooms)), bottomRooms_(Grid(plan.bottomRooms)) {
  const auto spawn = [&](const CityCell& cell, const CityRoomPlan& room) {
    CityRoom& made = world.Spawn<CityRoom>(context, cell, room, cell == CityPlan::kEntrance);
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
  for (CityRoom* room : rooms_) {
    room->topRoom = find(room->plan.topRoom);
    room->bottomRoom = find(room->plan.bottomRoom);
    room->leftRoom = find(room->plan.leftRoom);
    room->rightRoom = find(room->plan.rightRoom);
  }
  outline_ = CityOutline(plan, {kCityRoomSize.x / 2, kCityRoomSize.y / 2}, kOffsets);
}

CityRoom* CityBuilding::Find(const CityCell& cell) const {
  const auto& grid = cell.isBasement ? bottomRooms_ : topRooms_;
  if (cell.row < 0 || cell.row >= static_cast<int>(grid.size())) return nullptr;
  const auto& row = grid[cell.row];
  if (cell.column < 0 || cell.column >= static_cast<int>(row.size())) return nullptr;
  return row[cell.column];
}

CityRoom* CityBuilding::RoomAt(Vec2 point) const {
  for (CityRoom* room : rooms_) {
    if (room->Area().Contains(point)) return room;
  }
  return nullptr;
}

Rect CityBuilding::Bounds() const {
  Rect bounds = Entrance().Area();
  for (const CityRoom* room : rooms_) {
    const Rect area = room->Area();
    bounds = {{std::min(bounds.min.x, area.min.x), std::min(bounds.min.y, area.min.y)},
              {std::max(bounds.max.x, area.max.x), std::max(bounds.max.y, area.max.y)}};
  }
  return bounds;
}

void CityBuilding::OnDraw(DrawList& list) const {
  const Rect ground = Entrance().Area();
  const float street = ground.min.y;
  float basementTop = street - kStreetDepth;
  for (const CityRoom* room : rooms_) {
    if (room->cell.isBasement) basementTop = std::max(basementTop, room->Area().max.y);
  }
  // The street, and the earth that the basement is dug into.
  list.AddRect({{kStreetLeft, street - 0.12f}, {kStreetRight, street}}, kKerb, kYardOrder);
  list.AddGradient({{kStreetLeft, basementTop - 12}, {kStreetRight, street - 0.12f}}, kEarthDeep, kEarthTop,
                   kYardOrder - 1);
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
