#pragma once

#include <deque>

#include "online/home/night/NightStep.h"
#include "online/scene/NightNotices.h"
#include "ui/Canvas.h"

namespace dunmere {

class EventPanel : public ui::Panel {
 public:
  EventPanel(ui::Canvas& canvas, const Tables& tables) : Panel(canvas, "eventPanel"), tables_(tables) {}

  void Show(NightEvent event);

 protected:
  ui::Nodes Layout() override;

 private:
  const Tables& tables_;
  NightEvent event_;
};

/// The night's food and water, shown for a few seconds.
class SuppliesPanel : public ui::Panel {
 public:
  explicit SuppliesPanel(ui::Canvas& canvas) : Panel(canvas, "FoodWater", ui::Level::Hud) {}

  void Show(NightReport::Supply food, NightReport::Supply water);

 protected:
  ui::Nodes Layout() override;

 private:
  Routine CloseOnceSeen();

  NightReport::Supply food_;
  NightReport::Supply water_;
  RoutineHandle closing_;
};

}  // namespace dunmere
