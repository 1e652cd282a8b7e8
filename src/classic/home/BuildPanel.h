#pragma once

#include "classic/home/HomeDesk.h"

namespace dunmere::classic {

/// The night's building: twelve items, each for one action and its price.
class BuildPanel : public ui::Panel {
 public:
  explicit BuildPanel(HomeDesk desk) : Panel(desk.home.frame.canvas, "buildPanel"), desk_(desk) {}

  void BuildOpen() { Open(); }

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Box Item(int item);
  std::string Title(int item) const;
  void Build(int item);

  HomeDesk desk_;
};

}  // namespace dunmere::classic
