#pragma once

#include <optional>

#include "classic/home/HomeDesk.h"
#include "classic/rules/TeamRules.h"

namespace dunmere::classic {

/// Who goes out, ticked among everyone at the home, at most one for each free hand.
class RaidChoosePanel : public ui::Panel {
 public:
  explicit RaidChoosePanel(HomeDesk desk) : Panel(desk.home.frame.canvas, "raidchoosePanel"), desk_(desk) {}

  /// Ticks the present team, or nobody.
  void RaidChooseOpen();

 protected:
  ui::Nodes Layout() override;

 private:
  void MakeRaidChoose();

  HomeDesk desk_;
  std::vector<bool> ticked_;
};

/// The raid's preparation: the team, the bullets and medkits it carries, and how long it stays out.
class RaidPanel : public ui::Panel {
 public:
  explicit RaidPanel(HomeDesk desk) : Panel(desk.home.frame.canvas, "raidPanel"), desk_(desk) {}

  /// A new plan: nobody chosen, nothing carried, two hours.
  void RaidOpen();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  /// A plus or minus button held down: after half a second it steps by ten, once a frame.
  struct Held {
    int* reserved;
    int stock;
    int direction;
    float since;
  };

  /// Sends the team out with its stock for the chosen hours, or warns why not.
  void RaidStart();
  ui::Box StockRow(const std::string& name, std::string icon, int& reserved, int stock);
  static void Step(int& reserved, int stock, int direction, int step);

  HomeDesk desk_;
  RaidPlan plan_;
  std::optional<Held> held_;
  RaidChoosePanel choose_{desk_};
};

/// A row of a raid team or of its candidates: the head, the name and the gun.
ui::Box PersonRow(const HomeDesk& desk, const People& person);

}  // namespace dunmere::classic
