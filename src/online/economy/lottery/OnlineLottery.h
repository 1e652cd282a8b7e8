#pragma once

#include "online/economy/lottery/LotteryWheelPanel.h"
#include "online/economy/lottery/LotteryWinPanel.h"
#include "online/items/ItemPopups.h"

namespace dunmere {

/// The lottery's booth. It leads through the stake to the wheel and the prize, and then opens again.
class OnlineLottery : public ui::Panel {
 public:
  OnlineLottery(SceneContext& scene, ItemPopups& popups);

  void OpenLottery();

 protected:
  ui::Nodes Layout() override;

 private:
  void PlayLottery(int playTickets);
  void OpenLotteryWin(const OnlineLotteryItem& slot);
  ui::Nodes Booth();
  ui::Nodes Stakes();

  SceneContext& scene_;
  ItemPopups& popups_;
  LotteryWheelPanel wheel_;
  LotteryWinPanel win_;
  bool isChoosingStake_ = false;
};

}  // namespace dunmere
