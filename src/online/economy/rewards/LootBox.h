#pragma once

#include "engine/anim/Animator.h"
#include "engine/draw/Atlases.h"
#include "engine/draw/DrawList.h"

namespace dunmere {

/// The box that rattles, throws off its lock and lid, and lets its prize leap out.
class LootBox {
 public:
  /// How much of the canvas it needs.
  static constexpr Vec2 kSize{1000, 700};

  LootBox(Atlases& atlases, int stars, std::string prizeIcon);

  /// `onEvent` hears the events of `LootboxEvents`.
  void Open(std::function<void(std::string_view)> onEvent);
  void Advance(float seconds);
  void Draw(DrawList& list, const Rect& rect) const;

 private:
  void DrawSparks(DrawList& list, Vec2 mouth) const;
  void DrawBox(DrawList& list, Vec2 foot) const;

  Atlases& atlases_;
  int stars_;
  std::string prizeIcon_;
  Animator lootAnim_;
  float age_ = 0;
};

}  // namespace dunmere
