/*
 * Keeps the offline score, takes the player home and builds the animated result rows. The caller
 * must have saved an offline record before `GoHome`, which then only changes the scene; online,
 * `GoHome` itself saves.
 */
#include "online/scene/ending/Ending.h"

#include <fmt/core.h>

#include "ui/Ui.h"

namespace dunmere {
namespace {

// Multiplied by the row number: rows 1 to 3 get 0.3, 0.6 and 0.9, and the score line, as the
// fourth, gets 1.2.
constexpr float kLineDelay = 0.3f;

ui::Box ResultLine(int row, const std::string& name, std::string icon, std::string_view code, int value) {
  return ui::Row(ui::Image(std::move(icon), 64),
                 ui::Label(name, fmt::format("{}: {}", Tr(code), value)).Size(40).Bold().OneLine().Grow())
      .Named(name + "Line")
      .Animate(ui::RiseIn(kLineDelay * static_cast<float>(row)));
}

}  // namespace

bool KeepScore(SceneContext& scene, int score) {
  // Loaded before the comparison, so that `score` meets the stored best and not a stale one.
  std::string_view warning = WarningCode(scene.json.LoadScore());
  const bool isBest = NoteScore(scene.json.offscore, score);
  // Written even without a new best. A failed save replaces the warning of a failed load, so at
  // most one message opens, and the result still tells of a new best.
  if (!scene.json.SaveScore()) warning = kSaveFailedCode;
  if (!warning.empty()) scene.WarningOpen(Tr(warning));
  return isBest;
}

void GoHome(SceneContext& scene, bool lostMarket) {
  if (scene.offlineMode) {
    scene.carrier.OpenWithAds(LevelType::OfflineHome);
  } else {
    scene.DataSaveWithLoading(LevelType::OnlineHome, lostMarket);
  }
}

ui::Box ResultLines(const GameResult& result, const std::string& prefix) {
  return ui::Column(ResultLine(1, prefix + "livedDays", "icons/sun", "dayslived", result.day),
                    ResultLine(2, prefix + "killedZombies", "icons/zombie", "zkilled", result.kill),
                    ResultLine(3, prefix + "lostSurvs", "icons/skull", "pdied", result.lost));
}

ui::Box ScoreLine(int score, bool isHighscore, const std::string& prefix) {
  ui::Label total(prefix + "totalScore", fmt::format("{}: {}", Tr("totalscore"), score));
  ui::Label best = ui::Caption("newbestscore").Named(prefix + "highscore").Bold().Inked(ui::kAmber);
  return ui::Row(ui::Image("icons/trophy", 90),
                 ui::Column(total.Size(56).Bold().OneLine(), best.Animate(ui::Pulse).Visible(isHighscore)).Gap(0))
      .Centred()
      .On(ui::Surface::Steel)
      .Named("scoreLine")
      .Animate(ui::RiseIn(4 * kLineDelay));
}

}  // namespace dunmere
