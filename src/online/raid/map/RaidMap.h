#pragma once

#include <array>

#include "online/raid/RaidContext.h"
#include "online/raid/map/RaidEvents.h"

namespace dunmere {

/// One event's place on the map, and its button.
struct OnlineRaidHouse {
  RaidEvent event = RaidEvent::Destroyed;
  /// Its index among the houses or bases of its kind; the fixed ids of the other events.
  int houseID = 0;
  int cell = 0;
  /// Once it is done, its button is disabled and crossed out, or at a base marked.
  bool isDone = false;
  /// Of a base: the opponent's country and survivors.
  int country = 0;
  int people = 0;

  bool IsFight() const;
  /// Whether it can still be entered.
  bool IsOpen() const;
  /// The house it leads into; only for fights.
  RaidTarget Target() const;
};

/// The drawn map of a raid: six rows of trees, each with one event. It is where the raid starts and comes back to.
class RaidMap : public ui::Panel {
 public:
  explicit RaidMap(RaidContext& raid);

  /// A fighting event was chosen.
  std::function<void(const RaidTarget&)> showHouse = [](const RaidTarget&) {};
  /// The trader and the gunsmith, which serve instead of a fight.
  ui::Action openTrade = [] {};
  ui::Action openGunner = [] {};
  /// A zombie catch or a gathering place was chosen.
  std::function<void(int houseID)> openCatch = [](int) {};
  std::function<void(int houseID)> openCraft = [](int) {};
  /// A card house or the cards cup was chosen.
  std::function<void(int houseID)> openCards = [](int) {};
  std::function<void(int houseID)> openCardsCup = [](int) {};
  ui::Action goHomeAsk = [] {};
  ui::Action reloadMap = [] {};

  /// Draws a new map, and its houses. Online it loads the bases of other players, and on the scene's first map also
  /// the player's own profile. Offline it is done when it returns.
  Routine GenerateMap(bool getRating);
  /// Crosses out the first event that leads into this house.
  void DisableEvent(const RaidTarget& target);
  /// Crosses out the first event of this kind with this id.
  void DisableEvent(RaidEvent event, int houseID);

 protected:
  ui::Nodes Layout() override;

 private:
  void LayOut(const std::vector<RaidEvent>& list);
  ui::Nodes Cell(int row, int column) const;
  ui::Nodes EventButton(const OnlineRaidHouse& event) const;
  void InDaHouse(const OnlineRaidHouse& event) const;

  RaidContext& raid_;
  std::vector<OnlineRaidHouse> events_;
  /// For each row, the tree of each cell, and where it stands in its cell.
  std::vector<std::array<int, kMapColumns>> trees_;
  std::vector<std::array<ui::Pose, kMapColumns>> treePoses_;
  /// The trees' own draws. Even the scenery's draws reach the fights (a zombie's gait), so the trees take none of
  /// them: this starts from a copy of the scenery's and goes on alone.
  Random treeRandom_;
};

}  // namespace dunmere
