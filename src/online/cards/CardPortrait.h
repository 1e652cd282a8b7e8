#pragma once

#include <optional>

#include "figures/SurvivorFigure.h"
#include "figures/ZombieFigure.h"
#include "ui/Widget.h"

namespace dunmere {

/// A survivor's or a zombie's card picture: the figure of its look, standing as at the base, seen from the chest up.
class CardPortrait : public ui::WidgetOf<CardPortrait> {
 public:
  /// `folder` holds the look's parts, such as "people/7" or "zombies/12".
  CardPortrait(std::string folder, bool isZombie) : folder_(std::move(folder)), isZombie_(isZombie) {}

 protected:
  void OnAttach() override;
  Vec2 MeasureContent(Vec2 limit) override { return limit; }
  void OnDraw(DrawList& list) const override;

 private:
  std::string folder_;
  bool isZombie_;
  std::optional<SurvivorFigure> survivor_;
  std::optional<ZombieFigure> zombie_;
};

}  // namespace dunmere
