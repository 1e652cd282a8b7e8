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
  // Each number comes in anew, under a name of its own, high in the sky where the fighters on a short window do not
  // reach.
  return std::move(shown)
      .Named("counterText" + std::to_string(count_))
      .Size(count_ == 0 ? 120 : 180)
      .Bold()
      .OneLine()
      .Inked(kAmber)
      .Animate(PopIn)
      .Shift(0, 110)
      .At(kTop);
}

Nodes BattleBar::Layout() {
  const KVMRJSON& base = scene_.context.kvmrjson;
  Nodes sky;
  // The field takes the lower part of every window, so the hint and the buttons keep to the sky: the start and the
  // way to run sit by the pause, where the thumb finds them and no fighter or cover ever stands.
  Nodes corner;
  if (stage_ == Stage::Placing) {
    sky.Add(Row(Image("battle/marker", 48), Caption("obplacehint").Named("mainText"))
                .On(Surface::Pill)
                .Pad(24, 8)
                .Shift(0, 130)
                .At(kTop));
    corner.Add(Button("readyButton", "obready", [this] { startBattle(); }).Icon("icons/damage").Danger());
  }
  if (stage_ == Stage::Fight || stage_ == Stage::Over) {
    corner.Add(
        Button("runawayButton", "raidrunaway", [this] { runaway(); }).Icon("ui/back").Enabled(stage_ == Stage::Fight));
  }
  corner.Add(scene_.PauseButton());
  return Nodes::Of(
      Row(StockPill("bulletsText", "icons/bullets", base.bb), StockPill("medkitsText", "icons/medkits", base.bm))
          .Gap(10)
          .Pad(24, 18)
          .At(kTopLeft),
      Row(std::move(corner)).Gap(16).Pad(0, 18, 24, 0).At(kTopRight), std::move(sky), Counter());
}

}  // namespace dunmere
