#pragma once

#include <array>

#include "classic/rules/RaidRules.h"
#include "classic/rules/Report.h"
#include "ui/Canvas.h"
#include "ui/widgets/Box.h"

namespace dunmere::classic {

class RaidOv;

/// A stock on the raid, in a pill along the top: its icon and its number.
ui::Box RaidCounter(std::string name, std::string icon, int count);
/// An amount found, lost or asked for, beside its icon.
ui::Box RaidAmount(std::string name, std::string icon, int count);
/// The stock that the team carries, along the top left: after the raid's hours while it goes from house to house.
ui::Box RaidStock(const KVMRXML& record, bool withHours);
/// What a room or a fight cost: the stock used, and the people and guns lost.
ui::Box LostCard(int bullets, int medkits, const Report& people, const Report& guns);

/// The map: six rows of trees with a house in each, the raid's hours and stock, the team, and the way home.
class RaidMapPanel : public ui::Panel {
 public:
  explicit RaidMapPanel(RaidOv& raid);

  /// A new map: a house somewhere in each row, and trees around it.
  void Draw(Random& random);
  /// Which house of the row, and whether it is crossed out.
  HouseType TypeOf(int row) const { return types_[static_cast<std::size_t>(row)]; }

 protected:
  ui::Nodes Layout() override;

 private:
  void InDaHouse(int row);
  ui::Nodes Cell(int row, int column);

  RaidOv& raid_;
  std::array<int, kMapRows> houses_{};
  std::array<HouseType, kMapRows> types_{};
  std::array<bool, kMapRows> crossed_{};
  std::array<std::array<int, kMapColumns>, kMapRows> trees_{};
};

/// In a room: the raid's hours and stock, the speed, and the door out.
class FightPanel : public ui::Panel {
 public:
  explicit FightPanel(RaidOv& raid);

 protected:
  ui::Nodes Layout() override;

 private:
  RaidOv& raid_;
};

/// What a room gave and what it cost.
class RoomResultsPanel : public ui::Panel {
 public:
  explicit RoomResultsPanel(ui::Canvas& canvas) : Panel(canvas, "completePanel") {}

  void Show(const RoomResult& result, bool cleared);

 protected:
  ui::Nodes Layout() override;

 private:
  RoomResult result_;
  bool cleared_ = false;
};

/// The question before the team leaves for home with hours still left.
class GoHomePanel : public ui::Panel {
 public:
  explicit GoHomePanel(RaidOv& raid);

 protected:
  ui::Nodes Layout() override;

 private:
  RaidOv& raid_;
};

}  // namespace dunmere::classic
