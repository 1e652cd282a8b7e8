#pragma once

#include <algorithm>
#include <optional>

#include "figures/SurvivorFigure.h"
#include "figures/ZombieFigure.h"
#include "ui/Widget.h"

namespace dunmere {

/// A survivor's or a zombie's card picture: the figure of its look, standing as at the base, seen from the chest up.
/// The figure fills whatever box it is given: its head near the top, the cut at its waist on the box's bottom edge.
class CardPortrait : public ui::WidgetOf<CardPortrait> {
 public:
  /// `folder` holds the look's parts, such as "people/7" or "zombies/12"; `natural` is the size it asks for.
  CardPortrait(std::string folder, bool isZombie, Vec2 natural)
      : folder_(std::move(folder)), isZombie_(isZombie), natural_(natural) {}

 protected:
  void OnAttach() override;
  Vec2 MeasureContent(Vec2 limit) override { return {std::min(natural_.x, limit.x), std::min(natural_.y, limit.y)}; }
  void OnDraw(DrawList& list) const override;

 private:
  std::string folder_;
  bool isZombie_;
  Vec2 natural_;
  std::optional<SurvivorFigure> survivor_;
  std::optional<ZombieFigure> zombie_;
};

}  // namespace dunmere
