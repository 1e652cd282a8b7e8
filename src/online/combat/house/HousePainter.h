#pragma once

#include "engine/draw/Atlases.h"
#include "engine/draw/DrawList.h"
#include "online/combat/house/HouseLight.h"

namespace dunmere {

class House;

/// Draws pictures of the atlas "house" in one house's own space and light, for one frame.
class HousePainter {
 public:
  HousePainter(DrawList& list, const House& house);

  const HouseLight light;
  const float seconds;

  const Sprite& Picture(std::string_view name) const { return atlases_.Get(name); }
  void Draw(std::string_view picture, Vec2 at, Color color, int order, Vec2 scale = {1, 1}, float degrees = 0) const;
  /// Adds light.
  void Shine(std::string_view picture, Vec2 at, Color color, int order, Vec2 scale = {1, 1}, float degrees = 0) const;
  void Glow(Vec2 at, float width, Color color, int order) const;

 private:
  DrawList& list_;
  Atlases& atlases_;
  Transform place_;
};

}  // namespace dunmere
