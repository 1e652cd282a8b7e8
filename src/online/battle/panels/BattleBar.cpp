#include "online/battle/panels/BattleBar.h"

#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

void BattleBar::SetStage(Stage stage) {
  stage_ = stage;
  Refresh();
}

void BattleBar::ShowCount(int count) {
  count_ = count;
  Refresh();
}

Nodes BattleBar::Counter() const {
  if (count_ < 0) return {};
  Label shown = count_ == 0 ? Caption("obfight") : Label(std::to_string(count_));
  // Each number comes in anew, under a name of its own.
  return std::move(shown)
      .Named("counterText" + std::to_string(count_))
      .Size(count_ == 0 ? 120 : 180)
      .Bold()
      .OneLine()
      .Inked(kAmber)
      .Animate(PopIn)
      .At(kCentre);
}

Nodes BattleBar::Layout() {
  const KVMRJSON& base = scene_.context.kvmrjson;
  const bool isPlacing = stage_ == Stage::Placing;
  Nodes bottom;
  if (isPlacing) {
    // Over the sky: the covers' markers take the ground.
    bottom.Add(Row(Image("battle/marker", 48), Caption("obplacehint").Named("mainText"))
                   .On(Surface::Pill)
                   .Pad(24, 8)
                   .Shift(0, 130)
                   .At(kTop));
    bottom.Add(Row(Button("readyButton", "obready", [this] { startBattle(); }).Icon("icons/damage").Danger())
                   .Pad(0, 0, 40, 12)
                   .At(kBottomRight));
  }
  if (stage_ == Stage::Fight || stage_ == Stage::Over) {
    bottom.Add(Row(Button("runawayButton", "raidrunaway", [this] { runaway(); })
                       .Icon("ui/back")
                       .Enabled(stage_ == Stage::Fight))
                   .Pad(0, 0, 40, 12)
                   .At(kBottomRight));
  }
  return Nodes::Of(
      Row(StockPill("bulletsText", "icons/bullets", base.bb), StockPill("medkitsText", "icons/medkits", base.bm))
          .Gap(10)
          .Pad(24, 18)
          .At(kTopLeft),
      Row(scene_.PauseButton()).Pad(0, 18, 24, 0).At(kTopRight), std::move(bottom), Counter());
}

}  // namespace dunmere
