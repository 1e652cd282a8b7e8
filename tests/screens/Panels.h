#pragma once

#include <span>
#include <string_view>

namespace dunmere {

/// Where a walk through the panels begins.
enum class Start {
  Menu,        ///< The main menu of a first launch.
  Day,         ///< The late-game base by day, offline.
  Night,       ///< The same base at night, offline.
  OnlineNight, ///< The same base at night, signed in to a test account.
  Raid,        ///< The map of a raid from that base.
};

/// A panel a player can open, and the taps that open it from `start`.
struct PanelVisit {
  std::string_view className;  ///< Its class, without the namespace.
  std::string_view name;       ///< Its outermost widget, which is there once it is open.
  Start start;
  std::string_view steps;      ///< Playtest commands, one a line.
};

/// Every panel of the game. A new panel gets one line here.
std::span<const PanelVisit> AllPanels();

/// Classes deriving from ui::Panel that are never opened on their own: only their subclasses are.
std::span<const std::string_view> PanelBases();

}  // namespace dunmere
