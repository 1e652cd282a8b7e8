#pragma once

#include <optional>
#include <string>

#include "engine/world/Object.h"
#include "online/combat/house/Building.h"

namespace dunmere {

class House;
class HousePainter;
struct KVMRJSON;

/// What has been built in and around a house. The generator only has its place here: it is an actor of its own.
class Buildings : public Object {
 public:
  Buildings(World& world, House& house);

  /// As in the base's record.
  int zgn = 0;
  int tls = 0;
  int stnk = 0;
  int car = 0;
  int safe = 0;
  int ant = 0;
  /// Empty with no banner. Drawn as it was typed.
  std::optional<std::string> bannerText;

  void Load(const KVMRJSON& base);

  /// In the world, the middle of its foot. `index` counts rooms, pens and antennas from 0. The banner and the antennas
  /// move up with the roof.
  Vec2 PlaceOf(Building building, int index = 0) const;
  /// In the world, where the centres of a pen's zombies may be. Draw them at `kPenFigureOrder`, between its bars.
  Rect PenArea(int pen) const;
  /// In the world, the middle of the banner's cloth.
  Vec2 BannerCentre() const;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  Vec2 LocalPlace(Building building, int index) const;
  void DrawYard(const HousePainter& painter) const;
  void DrawAntennas(const HousePainter& painter) const;

  const House& house_;
};

}  // namespace dunmere
