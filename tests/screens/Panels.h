#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace dunmere {

class Player;

/// Where a walk through the panels begins.
enum class Start {
  Menu,          ///< The main menu of a first launch.
  Day,           ///< The late-game base by day, offline.
  Night,         ///< The same base at night, offline.
  Dusk,          ///< The same base on a day without zombies and with nothing to eat: the night comes at once.
  OnlineNight,   ///< The same base at night, signed in to a test account, on a server with rivals.
  Raid,          ///< The map of a raid from that base.
  OnlineRaid,    ///< The map of a raid from the signed-in base, among the rivals' bases.
  ClassicDay,    ///< A late classic home by day.
  ClassicNight,  ///< The same home at night.
  ClassicDusk,   ///< The same home on a day without zombies and with a bed free: the night comes at once.
  ClassicRaid,   ///< The map of a raid of two hours from that home, its whole team out.
  ClassicMeet,   ///< The same team met on its way home by a group, friendly or hostile as the seed decides.
  Battle,        ///< A battle from the signed-in base, the rivals' three teams to choose from.
  Ride,          ///< The shortest of the night's roads from that base, the car waiting at its start.
  City,          ///< In front of a city building, on a trip from that base at night.
  // The operator's scenes, each in a program of its own as `dunmere-tools` opens them.
  BotsTool,      ///< The bot bases' editor.
  CleanerTool,   ///< The chat cleaner.
  ReportTool,    ///< The export report.
  RestoreTool,   ///< A player's backup and restore.
  SaveTestTool,  ///< The save test.
  TrailerTool,   ///< The trailer's building.
};

/// The operator's scene that a walk starts in, or nothing for one of the game's.
std::string_view ToolScene(Start start);

/// A panel a player can open, and the taps that open it from `start`.
struct PanelVisit {
  std::string_view className;  ///< Its class, without the namespace.
  std::string_view name;       ///< Its outermost widget, which is there once it is open.
  Start start;
  std::string_view steps;  ///< Playtest commands, one a line.
  /// The game's seed, which decides among other things which places a raid's map shows.
  std::uint64_t seed = 1;
  /// For a panel that no tap keeps open: keeps it open for as long as what it returns lives.
  std::shared_ptr<void> (*hold)(Player&) = nullptr;
};

/// Every panel of the game. A new panel gets one line here.
std::span<const PanelVisit> AllPanels();

/// Classes deriving from ui::Panel that are never opened on their own: only their subclasses are.
std::span<const std::string_view> PanelBases();

}  // namespace dunmere
