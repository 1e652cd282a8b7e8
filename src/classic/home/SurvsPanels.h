#pragma once

#include "classic/home/HomeDesk.h"

namespace dunmere::classic {

/// The guns that one person may take instead of his own: from storage, or in exchange with another.
class GunsChangePanel : public ui::Panel {
 public:
  explicit GunsChangePanel(HomeDesk desk) : Panel(desk.home.frame.canvas, "gunschangePanel"), desk_(desk) {}

  void SurvChangeGunOpen(std::string survID);

 protected:
  ui::Nodes Layout() override;

 private:
  void SurvChangeGun(int index);
  std::string OwnerName(const Guns& gun) const;

  HomeDesk desk_;
  std::string survID_;
};

/// Everyone at the home, the player first, with the gun each carries.
class SurvsPanel : public ui::Panel {
 public:
  explicit SurvsPanel(HomeDesk desk) : Panel(desk.home.frame.canvas, "survsPanel"), desk_(desk) {}

  void SurvsOpen() { Open(); }

 protected:
  ui::Nodes Layout() override;

 private:
  HomeDesk desk_;
  GunsChangePanel change_{desk_};
};

}  // namespace dunmere::classic
