#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "figures/SurvivorFigure.h"
#include "figures/ZombieFigure.h"
#include "ui/Widget.h"

namespace dunmere {

/// A survivor's or a zombie's card picture: the figure of its look, standing as at the base, seen from the chest up.
/// The figure fills whatever box it is given: its head near the top, the cut at its waist on the box's bottom edge.
///
/// It is named by its look, and what it drew at each size is handed on to the portrait of the same look that takes
/// its place when its panel is laid out again: the figure is posed and drawn once, not at every tap and frame.
class CardPortrait : public ui::WidgetOf<CardPortrait> {
 public:
  /// `folder` holds the look's parts, such as "people/7" or "zombies/12"; `natural` is the size it asks for.
  CardPortrait(std::string folder, bool isZombie, Vec2 natural);

 protected:
  void Inherit(ui::Widget& namesake) override;
  Vec2 MeasureContent(Vec2 limit) override { return {std::min(natural_.x, limit.x), std::min(natural_.y, limit.y)}; }
  void OnDraw(DrawList& list) const override;

 private:
  struct Drawings;

  std::string folder_;
  bool isZombie_;
  Vec2 natural_;
  /// Made at the first drawing, and shared with the portraits that follow it.
  mutable std::shared_ptr<Drawings> drawings_;
};

}  // namespace dunmere
