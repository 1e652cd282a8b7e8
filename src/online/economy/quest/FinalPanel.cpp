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
  CloudClient& cloud = scene_.carrier.cloud;
  const CloudRequest read = co_await cloud.GetMyRating();
  if (HasFailed(read)) co_return;
  if (std::optional<OnlineUser> myData = read->Profile(); myData && !myData->nick.empty()) {
    myData->sc = Saturate(std::int64_t{myData->sc} + QuestRules::kFinalRating);
    // The profile goes last: another try reads it, and must not find the bonus in it already.
    if (HasFailed(co_await cloud.SetMyNewRating(*myData))) co_return;
    if (HasFailed(co_await cloud.SetMyRating(*myData))) co_return;
  }
  Win();
}

bool FinalPanel::HasFailed(const CloudRequest& request) {
  if (request->haveErrors) scene_.LostConnectionOpen(request->errorMessage);
  return request->haveErrors;
}

void FinalPanel::Win() {
  KVMRJSON& base = scene_.kvmrjson;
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
