#pragma once

#include "classic/home/HomeDesk.h"

namespace dunmere::classic {

/// The night's gun upgrades: any gun of the home, its numbers now and a level up, for wood and metal and an action.
class GunsPanel : public ui::Panel {
 public:
  explicit GunsPanel(HomeDesk desk) : Panel(desk.home.frame.canvas, "gunsPanel"), desk_(desk) {}

  /// Keeps the gun chosen last time, or the last one when the list has grown shorter.
  void GunsOpen() { Open(); }

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Box Column(const std::string& suffix, const Guns& gun, int lvl) const;
  void UpgradeGun();

  HomeDesk desk_;
  int chosen_ = 0;
};

}  // namespace dunmere::classic
