#pragma once

#include "online/home/HomeContext.h"
#include "online/home/pens/FeedPanel.h"
#include "online/home/pens/OnlineZagon.h"
#include "online/home/pens/PenListPanel.h"
#include "online/home/pens/ZombieUpgradePanel.h"

namespace dunmere {

/// The caught zombies: their figures in the pens, their list, and their feeding.
class Pens {
 public:
  explicit Pens(HomeContext& home);

  /// Makes the pens' figures anew from the record.
  void Reload();

 private:
  SceneContext& scene_;
  std::vector<OnlineZagon*> zagons_;
  PenListPanel list_;
  FeedPanel feed_;
  ZombieUpgradePanel upgrade_;
};

}  // namespace dunmere
