/*
 * Keeps what is built as plain levels and counts from the base's record, and draws from those
 * fields each frame, so a new Load shows without further steps. LocalPlace gives a spot in the
 * house's own space. PlaceOf turns it into world space, while the drawing code passes the local
 * spot on, because HousePainter applies the house's transform itself. The banner and antennas take
 * their height from the rooms that the house has at that moment.
 */
#include "online/combat/house/Buildings.h"

#include "data/records/KVMRJSON.h"
#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/house/BannerText.h"
#include "online/combat/house/House.h"
#include "online/combat/house/HousePainter.h"

namespace dunmere {
namespace {

constexpr float kFirstPenX = 11.35f;
constexpr float kPenWidth = 2.95f;
/// From the middle of a pen's foot.
constexpr Rect kPenArea{{-1.05f, 0.54f}, {1.05f, 0.78f}};

constexpr std::array<std::string_view, kMaxAntennas> kAntennas = {"house/built/antenna1", "house/built/antenna2",
                                                                  "house/built/antenna3"};
/// From the right end of the highest roof.
constexpr std::array<float, kMaxAntennas> kAntennaInset = {0.2f, 1.3f, 0.72f};
constexpr float kBannerInset = 1.35f;
constexpr Vec2 kBannerTextSize{2.1f, 0.34f};

constexpr Color kBannerInk = Color::Hex(0xfbeecb);
constexpr Color kBeacon = Color::Hex(0xff4a30);

/// The top of the highest rooms: one of them, or both.
Rect HighestRoof(const House& house) {
  // The first room of the highest floor is there whenever that floor counts. With 3 rooms there
  // are 2 floors, so this is room 2, and as room 3 is missing the roof spans only the right half,
  // from 3.9 to 8.3. With 4 rooms it spans from -0.5 to 8.3.
  const int room = (FloorCount(house.Rooms()) - 1) * kRoomsPerFloor;
  const Rect area = RoomArea(room);
  return house.HasRoom(RoomBeside(room)) ? Rect{{kHouseLeft, area.min.y}, {kHouseRight, area.max.y}} : area;
}

}  // namespace

std::string_view PictureOf(Building building) {
  switch (building) {
    case Building::Room: return "house/built/room";
    case Building::Pen: return "house/built/pen";
    case Building::Generator: return "defences/generator";
    case Building::Generator2: return "defences/generator2";
    case Building::Verstak: return "house/built/verstak";
    case Building::Verstak2: return "house/built/verstak2";
    case Building::Stanok: return "house/built/stanok";
    case Building::Car: return "house/built/car";
    case Building::Safe: return "house/built/safe";
    case Building::Banner: return "house/built/banner";
    case Building::Antenna: return kAntennas[1];
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  std::abort();
}

// House calls this from its own initialiser list, before its room count and look are initialised.
// Until then only the Object part of `house` may be used, so nothing here may ask for its rooms.
Buildings::Buildings(World& world, House& house) : Object(world), house_(house) { SetParent(&house); }

void Buildings::Load(const KVMRJSON& base) {
  zgn = base.zgn;
  tls = base.tls;
  stnk = base.stnk;
  car = base.car;
  safe = base.safe;
  ant = base.ant;
  // The optional tells a built banner from none, whatever its text is.
  bannerText = base.bn > 0 ? std::optional(base.bnt) : std::nullopt;
}

// `index` matters only for rooms, pens and antennas. Pen 2, for example, stands at 11.35 + 2 *
// 2.95 = 17.25.
Vec2 Buildings::LocalPlace(Building building, int index) const {
  const Rect roof = HighestRoof(house_);
  switch (building) {
    case Building::Room: return {RoomArea(index).Centre().x, RoomArea(index).min.y};
    case Building::Pen: return {kFirstPenX + kPenWidth * static_cast<float>(index), kGroundY};
    case Building::Generator:
    case Building::Generator2: return kGeneratorPlace;
    case Building::Verstak:
    case Building::Verstak2: return {2.6f, kGroundY};
    case Building::Stanok: return {4.98f, kFloorY[1]};
    case Building::Car: return {-2.1f, kGroundY + 0.17f};
    case Building::Safe: return {6.88f, kGroundY};
    case Building::Banner: return {roof.min.x + kBannerInset, roof.max.y};
    // `at` throws for an index past the last antenna. Under a roof that ends at 8.3 the three
    // stand at 8.1, 7.0 and 7.58.
    case Building::Antenna: return {roof.max.x - kAntennaInset.at(index), roof.max.y};
  }
  std::abort();
}

Vec2 Buildings::PlaceOf(Building building, int index) const { return ToWorld() * LocalPlace(building, index); }

Rect Buildings::PenArea(int pen) const { return kPenArea.Moved(PlaceOf(Building::Pen, pen)); }

Vec2 Buildings::BannerCentre() const {
  // The sprite's offset is added unturned and unscaled, which fits a house that is itself neither
  // turned nor scaled.
  return PlaceOf(Building::Banner) + world.engine.atlases.Get(PictureOf(Building::Banner)).Point("text");
}

void Buildings::OnDraw(DrawList& list) const {
  const HousePainter painter(list, house_);
  const auto furnish = [&](Building building) {
    painter.Draw(PictureOf(building), LocalPlace(building, 0), painter.light.indoors, kFurnitureOrder);
  };
  if (tls > 0) furnish(tls > 1 ? Building::Verstak2 : Building::Verstak);
  // kRoomsPerFloor serves here as a room number: room 2 is the right one on floor 1, whose surface
  // this stands on. Without that room it would hang in the air.
  if (stnk > 0 && house_.HasRoom(kRoomsPerFloor)) furnish(Building::Stanok);
  if (safe > 0) furnish(Building::Safe);
  DrawYard(painter);
  DrawAntennas(painter);
  if (!bannerText) return;
  painter.Draw(PictureOf(Building::Banner), LocalPlace(Building::Banner, 0), painter.light.walls, kYardOrder);
  // The text goes straight to the list, not through the painter, so it needs the world position.
  // One order higher keeps it in front of the cloth.
  DrawBannerText(list, world.engine.fonts, *bannerText, Rect::FromCentre(BannerCentre(), kBannerTextSize),
                 kBannerInk * painter.light.indoors, kYardOrder + 1);
}

void Buildings::DrawYard(const HousePainter& painter) const {
  if (car > 0) painter.Draw(PictureOf(Building::Car), LocalPlace(Building::Car, 0), painter.light.walls, kYardOrder);
  for (int pen = 0; pen < std::min(zgn, kMaxPens); ++pen) {
    painter.Draw("house/built/pen_back", LocalPlace(Building::Pen, pen), painter.light.walls, kYardOrder);
    painter.Draw("house/built/pen_front", LocalPlace(Building::Pen, pen), painter.light.walls, kPenFrontOrder);
  }
}

void Buildings::DrawAntennas(const HousePainter& painter) const {
  // The record's count may exceed the pictures and insets that there are, so it is capped before
  // it is used as an index.
  for (int i = 0; i < std::min(ant, kMaxAntennas); ++i) {
    const Vec2 foot = LocalPlace(Building::Antenna, i);
    // Doubling and clamping the sine leaves the beacon dark for half of each turn and at full
    // strength for a third of it. A turn takes about 3.1 seconds, and each antenna runs half a
    // second ahead of the one before it.
    const float blink = Clamp01(2 * std::sin(painter.seconds * 2 + static_cast<float>(i)));
    painter.Draw(kAntennas[i], foot, painter.light.walls, kYardOrder);
    painter.Glow(foot + painter.Picture(kAntennas[i]).Point("beacon"), 0.45f,
                 kBeacon.Faded(blink * Lerp(0.4f, 1.f, painter.light.darkness)), kYardOrder);
  }
}

}  // namespace dunmere
