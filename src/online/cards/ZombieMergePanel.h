#pragma once

#include <optional>
#include <vector>

#include "cards/CardRules.h"
#include "online/cards/CardHelp.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The zombie merge: one pair of equal zombies a page, with the zombie of the next level that they would make.
class ZombieMergePanel : public ui::Panel {
 public:
  explicit ZombieMergePanel(SceneContext& scene);

  void OpenUpgradeZCards();
  void UPZ_Next();
  void UPZ_Prev();
  void MakeUpgradeZombie();
  void UPZ_CloseComplete();

  const std::vector<CardRules::ZombiePair>& pairs() const { return pairs_; }
  int page() const { return page_; }

 protected:
  ui::Nodes Layout() override;

 private:
  enum class View { Pairs, Complete };

  void UPZ_LoadZombiePairs();
  ui::Nodes Pair();

  SceneContext& scene_;
  CardHelp help_;
  std::vector<CardRules::ZombiePair> pairs_;
  /// What each page's pair would make, under the id it will keep.
  std::vector<CardOptions> merged_;
  int page_ = 1;
  std::optional<CardOptions> result_;
  View view_ = View::Pairs;
};

}  // namespace dunmere
