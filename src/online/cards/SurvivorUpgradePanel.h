#pragma once

#include <optional>

#include "cards/CardRules.h"
#include "online/cards/CardBrowser.h"
#include "online/cards/CardHelp.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The survivor upgrade: a survivor, and a specialisation or a gun or both from half cards, make one survivor that
/// has them. The preview shows him before the half cards are spent.
class SurvivorUpgradePanel : public ui::Panel {
 public:
  explicit SurvivorUpgradePanel(SceneContext& scene);

  void OpenUpgradeSCards();
  /// Survivors, specialisations or guns; the browser does not open on an empty list.
  void UPS_OpenFreeCards(CardType selectedType);
  void UPS_AddSelectedCard();
  void UPS_RemoveSurv() { upgrade_.survivor.clear(); }
  void UPS_RemoveSpec() { upgrade_.halfSpec.clear(); }
  void UPS_RemoveGun() { upgrade_.halfGun.clear(); }
  void MakeUpgradeSurvivor();

  const CardRules::SurvivorUpgrade& upgrade() const { return upgrade_; }
  std::optional<CardOptions> Preview() const;

 protected:
  ui::Nodes Layout() override;

 private:
  enum class View { Slots, Browser, Complete };

  const CardOptions* Find(const std::string& id) const;
  ui::Nodes Slot(const std::string& id, CardType type, const char* code, ui::Action remove);
  ui::Nodes Slots();

  SceneContext& scene_;
  CardHelp help_;
  CardBrowser browser_{scene_.canvas, scene_.tables.cardData};
  CardRules::SurvivorUpgrade upgrade_;
  /// The id the upgraded survivor will keep, drawn anew for each upgrade.
  std::string finalId_;
  std::optional<CardOptions> result_;
  View view_ = View::Slots;
};

}  // namespace dunmere
