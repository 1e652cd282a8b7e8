/*
 * Gives out a loot box's prize and plays its opening as a show. The prize is already in the base
 * when the panel appears, so tapping the box changes only two flags and the animation. The
 * opening's events come back through OnEvent, where the chorus reveals the prize text and the
 * button that closes the panel.
 */
#include "online/economy/rewards/LootPanel.h"

#include "online/economy/rewards/RewardRules.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

LootPanel::LootPanel(SceneContext& scene)
    : Panel(scene.canvas, "lootPanel"), scene_(scene), sounds_(scene.engine.audio) {}

void LootPanel::GetLootBox(int starsCount) {
  prize_ = RewardRules::DrawLoot(starsCount, scene_.random);
  Grant(scene_.kvmrjson, prize_);
  box_.emplace(scene_.engine.atlases, starsCount, IconOf(prize_, scene_.tables.gunsData));
  lootwasOpened_ = isRevealed_ = false;
  Open();
  scene_.SaveDataAll();
}

void LootPanel::OpenLootbox() {
  // Further taps on the box stop here, as they would otherwise start the opening clip again.
  if (std::exchange(lootwasOpened_, true)) return;
  box_->Open([this](std::string_view event) { OnEvent(event); });
}

void LootPanel::OnEvent(std::string_view event) {
  sounds_.Hear(event);
  if (event != LootboxEvents::kChorus) return;
  isRevealed_ = true;
  Refresh();
}

void LootPanel::OnUpdate() { box_->Advance(Time::kFrameSeconds); }

Nodes LootPanel::Layout() {
  Painting box([this](DrawList& list, const Rect& rect) { box_->Draw(list, rect); });
  return Column(
      Button("OpenLootbox", box.Sized(LootBox::kSize.x, LootBox::kSize.y), [this] { OpenLootbox(); }).Plain().Silent(),
      Stack(Footer()).Height(240));
}

Nodes LootPanel::Footer() {
  // The footer has three states: a hint before the tap, nothing while the box opens, and the prize
  // with its button after the chorus.
  if (!lootwasOpened_) return Caption("loottap").Heading().Outlined().Named("lootHint").At(kTop).Animate(Pulse);
  if (!isRevealed_) return {};
  return Column(
             Row(Label("lootText", RewardRules::LootText(prize_)).Heading().OneLine()).On(Surface::Card).Pad(48, 20),
             Button("CloseLootbox", "rewardtake", [this] { Close(); }).Primary().Cancels().Sound("ui/coins").Width(360))
      .Align(kCentre)
      .Gap(24)
      .Named("lootReward")
      .Animate(PopIn);
}

}  // namespace dunmere
