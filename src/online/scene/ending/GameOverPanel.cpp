/*
 * Decides between a second chance and the end of the game once everyone has died. `RememberBase`
 * must have run before the fight, since a second chance restores that copy. The clover in the
 * current record decides whether the question is asked; refusing it, or having none, leads to
 * `GameOver`.
 */
#include "online/scene/ending/GameOverPanel.h"

#include "core/Locale.h"
#include "data/rules/OnlineHelpers.h"
#include "online/scene/ending/Ending.h"
#include "ui/Ui.h"

namespace dunmere {

GameOverPanel::GameOverPanel(SceneContext& scene)
    : Panel(scene.canvas, "gameoverPanel"), scene_(scene), secondChancePanel_(scene.canvas, "secondChancePanel") {}

void GameOverPanel::EveryoneDied() {
  if (!scene_.kvmrjson.clvr) return GameOver();
  PlaySound("ui/warning");
  AskSecondChance();
}

void GameOverPanel::AskSecondChance() {
  secondChancePanel_.Ask({.title = "secondchance",
                          .text = "secondchanceask",
                          .picture = "icons/clover",
                          .yes = {"SecondChanceYes", [this] { SecondChanceYes(); }},
                          .no = {"SecondChanceNo", [this] { GameOver(); }},
                          .isDangerous = false});
}

void GameOverPanel::SecondChanceYes() {
  // `clvrjson_` is passed by value and stays intact, so a retry after a failed save starts from
  // the same base. The lost record is kept to be put back in that case.
  KVMRJSON lostBase = std::exchange(scene_.kvmrjson, SecondChanceBase(clvrjson_, scene_.random));
  // The question stays under the warning of a failed save: the old file would only replay the lost wave.
  AskSecondChance();
  if (!scene_.SaveDataOffline()) {
    scene_.kvmrjson = std::move(lostBase);
    return;
  }
  secondChancePanel_.Close();
  // The market offers stay, as the base lives on; the button after a real game over passes true.
  GoHome(scene_, false);
}

void GameOverPanel::GameOver() {
  // Replaces the record, so `result_` is from here on the only source of the lost game's figures
  // for `Layout`.
  result_ = LoseBase(scene_.kvmrjson, scene_.tables.names, scene_.random);
  PlaySound("ui/gameover");
  Open();
  if (scene_.offlineMode) {
    isHighscore_ = KeepScore(scene_, result_.Score());
    scene_.SaveDataOffline();
  } else {
    scene_.DataSaveGameOver();
  }
}

ui::Nodes GameOverPanel::Layout() {
  const auto doShare = [this] { OnlineHelpers::ShareResult(scene_.json.offscore.score); };
  ui::Nodes score;
  // Online `isHighscore_` stays false, so the line shows the total without the new-best caption.
  if (scene_.offlineMode || scoresOnline) score.Add(ScoreLine(result_.Score(), isHighscore_));
  return ui::Dialog(
      "gameovertitle", {},
      ui::Row(ui::Image("cycle/graves", 330, 240), ResultLines(result_).Grow()).Gap(28).On(ui::Surface::Well),
      std::move(score), ui::Caption("gameoverhint").Note().Centred(),
      ui::Row(ui::IconButton("DoShare", "ui/share", doShare),
              ui::Button("GameOverOK", "gameoveragain", [this] { GoHome(scene_, true); }).Primary().Grow()));
}

}  // namespace dunmere
