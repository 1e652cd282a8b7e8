/*
 * Declares the two standings screens over a shared base that holds what they read.
 */
#pragma once

#include "core/Settings.h"
#include "platform/games/Standings.h"
#include "ui/Panel.h"

namespace dunmere {

/// A screen of the local games service.
class StandingsPanel : public ui::Panel {
 public:
  StandingsPanel(ui::Canvas& screen, std::string name, const Settings& ids, const Standings& shown)
      : Panel(screen, std::move(name), ui::Level::Platform), settings(ids), standings(shown) {}

 protected:
  // Both are references, so the settings and standings must outlive the panel, and a Layout reads
  // whatever the standings hold at that moment.
  const Settings& settings;
  const Standings& standings;
};

class AchievementsPanel : public StandingsPanel {
 public:
  using StandingsPanel::StandingsPanel;

 protected:
  ui::Nodes Layout() override;
};

class LeaderboardsPanel : public StandingsPanel {
 public:
  using StandingsPanel::StandingsPanel;

 protected:
  ui::Nodes Layout() override;
};

}  // namespace dunmere
