#pragma once

#include "online/economy/rewards/LootBox.h"
#include "online/economy/rewards/LootboxEvents.h"
#include "online/items/Goods.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

class LootPanel : public ui::Panel {
 public:
  explicit LootPanel(SceneContext& scene);

  /// Draws, grants and saves a prize. Opening the box only shows it.
  void GetLootBox(int starsCount);
  /// The prize while the box is on screen: the base has it, but the player has not taken it yet.
  const Goods* UnseenPrize() const { return IsOpen() ? &prize_ : nullptr; }

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;
  float Dimming() const override { return 0.85f; }

 private:
  void OpenLootbox();
  void OnEvent(std::string_view event);
  ui::Nodes Footer();

  SceneContext& scene_;
  LootboxEvents sounds_;
  std::optional<LootBox> box_;
  Goods prize_;
  bool lootwasOpened_ = false;
  bool isRevealed_ = false;
};

}  // namespace dunmere
