#pragma once

#include <string>

#include "data/records/SubRecords.h"
#include "data/tables/Looks.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// "level 7", or with another code "Level 7".
std::string ZombieLevelText(int level, std::string_view code = "lvl");

/// How a penned zombie is shown in every list: its head, its level and its health. Three fit across a dialog of 1400.
struct OnlineZombieItem {
  const ZombieData& zombieData;
  const OnlineZZ& zombie;
  /// At the top level it reads "maximum" in place of the number.
  bool namesMaximum = false;
  /// A small rich line under the health bar; none when empty.
  std::string note = {};
  /// Of the word before the level.
  std::string_view levelCode = "lvl";

  /// Only to look at. `trailing` goes at its right end.
  ui::Box Row(ui::Nodes trailing = {}) const;
  /// The whole row is a button.
  ui::Button Button(std::string name, ui::Action action) const;
  /// The whole row is the toggle "zcheck". `onChange` must store the new state.
  ui::Button Toggle(bool isOn, std::function<void(bool)> onChange) const;
};

}  // namespace dunmere
