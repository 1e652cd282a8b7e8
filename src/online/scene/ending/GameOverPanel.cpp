#include "online/scene/ending/GameOverPanel.h"

#include <fmt/core.h>

#include "core/Locale.h"
#include "data/rules/OnlineHelpers.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kLineDelay = 0.3f;

ui::Box ResultLine(int row, const std::string& name, std::string icon, std::string_view code, int value) {
  return ui::Row(ui::Image(std::move(icon), 64),
                 ui::Label(name, fmt::format("{}: {}", Tr(code), value)).Size(40).Bold().OneLine().Grow())
      .Named(name + "Line")
      .Animate(ui::RiseIn(kLineDelay * static_cast<float>(row)));
}

}  // namespace

GameOverPanel::GameOverPanel(SceneContext& scene)
    : Panel(scene.canvas, "gameoverPanel"), scene_(scene), secondChancePanel_(scene.canvas, "secondChancePanel") {}

void GameOverPanel::EveryoneDied() {
  if (!scene_.kvmrjson.clvr) return GameOver();
  PlaySound("ui/warning");
  secondChancePanel_.Ask({.title = "secondchance",
                          .text = "secondchanceask",
                          .picture = "icons/clover",
                          .yes = {"SecondChanceYes", [this] { SecondChanceYes(); }},
                          .no = {"SecondChanceNo", [this] { GameOver(); }},
                          .isDangerous = false});
}

void GameOverPanel::SecondChanceYes() {
  scene_.kvmrjson = SecondChanceBase(clvrjson_, scene_.random);
  scene_.SaveDataOffline();
  GoHome(false);
}

void GameOverPanel::GameOver() {
  result_ = LoseBase(scene_.kvmrjson, scene_.tables.names, scene_.random);
  PlaySound("ui/gameover");
  Open();
  if (scene_.offlineMode) {
    isHighscore_ = KeepScore();
    scene_.SaveDataOffline();
  } else {
    scene_.DataSaveGameOver();
  }
}

bool GameOverPanel::KeepScore() {
  std::string_view warning = WarningCode(scene_.json.LoadScore());
  const bool isBest = NoteScore(scene_.json.offscore, result_.Score());
  if (!scene_.json.SaveScore()) warning = kSaveFailedCode;
  if (!warning.empty()) scene_.WarningOpen(Tr(warning));
  return isBest;
}

void GameOverPanel::GoHome(bool lostMarket) {
  if (scene_.offlineMode) {
    scene_.carrier.Open(LevelType::OfflineHome);
  } else {
    scene_.DataSaveWithLoading(LevelType::OnlineHome, lostMarket);
  }
}

ui::Nodes GameOverPanel::Layout() {
  ui::Box lines = ui::Column(ResultLine(1, "livedDays", "icons/sun", "dayslived", result_.day),
                             ResultLine(2, "killedZombies", "icons/zombie", "zkilled", result_.kill),
                             ResultLine(3, "lostSurvs", "icons/skull", "pdied", result_.lost));
  ui::Box score = ui::Row(
      ui::Image("icons/trophy", 90),
      ui::Column(
          ui::Label("totalScore", fmt::format("{}: {}", Tr("totalscore"), result_.Score())).Size(56).Bold().OneLine(),
          ui::Caption("newbestscore")
              .Named("highscore")
              .Bold()
              .Inked(ui::kAmber)
              .Animate(ui::Pulse)
              .Visible(isHighscore_))
          .Gap(0));
  const auto doShare = [this] { OnlineHelpers::ShareResult(scene_.json.offscore.score); };
  return ui::Dialog("gameovertitle", {},
                    ui::Row(ui::Image("cycle/graves", 330, 240), lines.Grow()).Gap(28).On(ui::Surface::Well),
                    score.Centred().On(ui::Surface::Steel).Named("scoreLine").Animate(ui::RiseIn(4 * kLineDelay)),
                    ui::Caption("gameoverhint").Note().Centred(),
                    ui::Row(ui::IconButton("DoShare", "ui/share", doShare),
                            ui::Button("GameOverOK", "gameoveragain", [this] { GoHome(true); }).Primary().Grow()));
}

}  // namespace dunmere
