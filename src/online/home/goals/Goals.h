/*
 * Owns the panels behind the goal buttons and tells the looter and the daily reward when the phase
 * changes.
 */
#pragma once

#include "online/economy/looter/ZLooter.h"
#include "online/economy/lottery/OnlineLottery.h"
#include "online/economy/quest/GlobalPanel.h"
#include "online/economy/rewards/DailyPanel.h"
#include "online/economy/rewards/TasksPanel.h"
#include "online/economy/wanted/WantedPanel.h"
#include "online/home/HomeContext.h"

namespace dunmere {

/// The night's quests and rewards, and their buttons.
class Goals {
 public:
  Goals(HomeContext& home, ItemPopups& popups, const ui::Action& refreshPens);

  /// Once the record is there.
  void LateStart() { wanted_.RenewIfExpired(); }
  // Expects the record to be the night's already, as the daily check works on it.
  void NightBegins();
  void DayBreaks() { looter_.SetNight(false); }
  const Goods* UnseenPrize() const { return loot_.UnseenPrize(); }

 private:
  void ShowLaboratory();

  HomeContext& home_;
  // Declared before the daily and tasks panels, which are handed a reference to it when they are
  // constructed.
  LootPanel loot_;
  DailyPanel daily_;
  TasksPanel tasks_;
  OnlineLottery lottery_;
  WantedPanel wanted_;
  ZLooter looter_;
  GlobalPanel global_;
};

}  // namespace dunmere
