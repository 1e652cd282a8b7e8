/*
 * Ends the finished quest: it scores the base, passes the record through WinData, saves it and
 * shows the result page. Offline this happens at once, while online a routine first raises the
 * rating and reaches Win only if that succeeded.
 */
#include "online/economy/quest/FinalPanel.h"

#include "data/rules/OnlineHelpers.h"
#include "online/economy/quest/QuestRules.h"
#include "online/scene/ending/Ending.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

void FinalPanel::GlobalFinalYes() {
  if (scene_.kvmrjson.gle < kLastEpisode || rating_.IsRunning()) return;
  if (scene_.offlineMode) {
    Win();
    isHighscore_ = KeepScore(scene_, score_);
  } else {
    rating_ = Run(SaveRatingAndData());
  }
}

Routine FinalPanel::SaveRatingAndData() {
  const auto waiting = scene_.busy.WaitStart();
  co_await ratings_.AddScore(QuestRules::kFinalRating);
  if (ratings_.HasFailed()) co_return scene_.LostConnectionOpen(ratings_.Error());
  Win();
}

void FinalPanel::Win() {
  KVMRJSON& base = scene_.kvmrjson;
  // The result and the score are copied out first, because WinData then changes the record they
  // are read from. The picture must exist before Open, as Layout and OnUpdate dereference it.
  result_ = {base.day, base.kill, base.lost};
  score_ = QuestRules::FinalScore(base);
  OnlineHelpers::WinData(base, scene_.tables.names, scene_.random);
  picture_.emplace(scene_.engine.atlases, scene_.tables, Illustration::kFinalPage);
  PlaySound("ui/dawn");
  PlaySound("lootbox/chorus");
  Open();
  scene_.SaveDataAll();
}

Nodes FinalPanel::Layout() {
  return Dialog("glfinal", {},
                Row(picture_->View(), Column(Caption("glfinalstory"), ResultLines(result_, "global").On(Surface::Well),
                                             Spacer(), ScoreLine(score_, isHighscore_, "global"))
                                          .Grow())
                    .Gap(32)
                    .Stretch(),
                Button("GameOverOK", "ok", [this] { GoHome(scene_, true); }).Primary().Width(560))
      .Width(1760);
}

}  // namespace dunmere
