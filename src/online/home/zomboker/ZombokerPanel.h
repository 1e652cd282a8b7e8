#pragma once

#include "online/home/HomeContext.h"

namespace dunmere {

/// The ways into the card game. One that is not set is offered disabled.
struct CardScreens {
  ui::Action OpenCardPack;
  ui::Action OpenCardChange;
  ui::Action OpenUpgradeZCards;
  ui::Action OpenUpgradeSCards;
  std::function<void(bool gameisTraining)> OpenGame;
};

/// The card game's front door.
class ZombokerPanel : public ui::Panel {
 public:
  explicit ZombokerPanel(HomeContext& home, CardScreens screens = {});

 protected:
  ui::Nodes Layout() override;

 private:
  /// The deck's first card of that type, if it has one.
  ui::Nodes Showpiece(CardType type, float tilt) const;
  ui::Nodes Menu() const;

  SceneContext& scene_;
  CardScreens screens_;
};

}  // namespace dunmere
