/*
 * Lays out the two screens that show the player's standings, one for achievements and one for
 * leaderboards. Fixed tables say which entries appear, in what order and with which picture. Each
 * Layout walks its table, looks up the service's id in the settings under the entry's key, and
 * asks the standings for the progress or scores of that id. The rows and boards are then built
 * from those answers alone, so the layouts change no standings.
 */
#include "platform/games/StandingsPanels.h"

#include <fmt/core.h>

#include <array>

#include "platform/games/GamesService.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

// Step between the delays of neighbouring rows, so that they rise one after another.
constexpr float kRowDelay = 0.05f;

/// An achievement or a leaderboard. Its second line has the code of its title with "info" after it.
struct Entry {
  // A key into the settings, not the id itself; the standings are stored under the id found there.
  const char* setting;
  std::string code;
  const char* picture;
};

// The order here is the order on the screen, and the size is also the total shown by the bar and
// its text, so a new entry needs no change in Layout.
const std::array<Entry, 5> kAchievements = {{{achievement_i_will_survive, "achsurvive", "icons/zombie"},
                                             {achievement_misanthrope, "achmisanthrope", "icons/skull"},
                                             {achievement_survival_expert, "achexpert", "icons/sun"},
                                             {achievement_weapons_baron, "achbaron", "icons/gun"},
                                             {achievement_kill_them_all, "achkillall", "icons/damage"}}};

const std::array<Entry, 2> kLeaderboards = {{{leaderboard_dunmere_ov_single_house, "boardhouse", "icons/build"},
                                             {leaderboard_dunmere_ov_single_tree, "boardtree", "icons/wood"}}};

// An unlit heading is tinted grey and faint, which marks an achievement that is not won yet.
// Boards pass true.
ui::Box Heading(const Entry& entry, bool isLit) {
  return ui::Row(ui::Image(entry.picture, 92).Tint(isLit ? Color::Hex(0xffffff) : Color::Hex(0x999999, 0.55f)),
                 ui::Column(ui::Caption(entry.code).Bold(), ui::Caption(entry.code + "info").Note()).Gap(0).Grow())
      .Gap(24);
}

ui::Box AchievementRow(const Entry& entry, bool isWon) {
  return ui::Row(Heading(entry, isWon).Grow(),
                 isWon ? ui::Image("icons/trophy", 76).Named("achievementWon").Animate(ui::Pulse)
                       : ui::Image("ui/lock", 76, 52).Inked(ui::kFadedInk))
      .On(isWon ? ui::Surface::Card : ui::Surface::Well)
      .Named("achievementRow");
}

ui::Box Board(const Entry& entry, const std::vector<int>& scores) {
  ui::Nodes rows;
  // Scores come best first, so the index gives the place: index 0 shows as 1 and is the one row
  // with a visible trophy. Row delays run 0, 0.05, 0.10 and so on.
  for (int place = 0; place < Count(scores); ++place) {
    rows.Add(ui::Row(ui::Number("placeText", place + 1).Inked(ui::kSlate).Width(48),
                     ui::Image("icons/trophy", 48).Visible(place == 0), ui::Spacer(),
                     ui::Number("boardScoreText", scores[place]).Size(ui::kHeadingText))
                 .On(ui::Surface::Card)
                 .Pad(24, 12)
                 .Named("boardRow")
                 .Animate(ui::RiseIn(kRowDelay * static_cast<float>(place))));
  }
  // With no scores the loop added nothing, and a faint trophy with a note fills the board instead.
  if (scores.empty()) {
    rows = ui::Column(ui::Image("icons/trophy", 140).Tint(Color::Hex(0x999999, 0.45f)).At(ui::kCentre),
                      ui::Caption("boardempty").Note().Centred())
               .Centred()
               .Grow();
  }
  return ui::Column(Heading(entry, true), ui::Column(rows).Gap(10).On(ui::Surface::Well).Height(450)).Grow();
}

}  // namespace

ui::Nodes AchievementsPanel::Layout() {
  ui::Nodes rows;
  int won = 0;
  float delay = 0;
  for (const Entry& entry : kAchievements) {
    const bool isWon = standings.ProgressOf(settings.Text(entry.setting)) >= GamesService::kComplete;
    won += isWon;
    // The delay grows before it is used, so the five rows get 0.05 up to 0.25.
    rows.Add(AchievementRow(entry, isWon).Animate(ui::RiseIn(delay += kRowDelay)));
  }
  return ui::Dialog("achtitle", ui::CloseButton("achievementsCloseButton", [this] { Close(); }),
                    ui::Row(ui::Bar("achievementsBar", static_cast<float>(won), kAchievements.size()).Pips().Grow(),
                            ui::Label("achievementsText", fmt::format("{}/{}", won, kAchievements.size())).Bold()),
                    rows)
      .Width(1200);
}

ui::Nodes LeaderboardsPanel::Layout() {
  ui::Nodes boards;
  for (const Entry& entry : kLeaderboards) boards.Add(Board(entry, standings.ScoresOf(settings.Text(entry.setting))));
  return ui::Dialog("boardtitle", ui::CloseButton("leaderboardsCloseButton", [this] { Close(); }),
                    ui::Row(boards).Gap(32).Align(ui::kBottom))
      .Width(1400);
}

}  // namespace dunmere
