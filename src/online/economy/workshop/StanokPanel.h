#pragma once

#include "online/economy/workshop/GuidePanel.h"
#include "online/economy/workshop/WorkshopRules.h"
#include "online/items/ItemPopups.h"

namespace dunmere {

/// The machine tool: three stored guns and a scheme make a new gun. While it is open nothing else can be reached, so
/// the record's guns keep their indices.
class StanokPanel : public ui::Panel {
 public:
  StanokPanel(SceneContext& scene, ItemPopups& popups);

  void OpenStanok();

 protected:
  ui::Nodes Layout() override;

 private:
  /// A panel over this one, which this one lays out.
  class Sheet : public ui::Panel {
   public:
    using Layouter = ui::Nodes (StanokPanel::*)();

    Sheet(StanokPanel& owner, std::string name, Layouter layout)
        : Panel(owner.canvas, std::move(name)), owner_(owner), layout_(layout) {}

   private:
    ui::Nodes Layout() override { return (owner_.*layout_)(); }

    StanokPanel& owner_;
    Layouter layout_;
  };

  void OpenAddGunToStanok(int slot);
  void CloseAddGunToStanok(int gun);
  void OpenSchemeChoose();
  void CloseSchemeChoose(GunType scheme);
  void OpenStanokCreateGun();
  void CreateGun();

  ui::Nodes DonorSlot(int slot);
  ui::Nodes SchemeSlot();
  ui::Nodes LevelChoice();
  ui::Nodes GunList();
  ui::Nodes SchemeList();
  ui::Nodes Question();
  const std::string& PictureOf(GunType type) const;
  std::string SchemeTitle(GunType type) const;

  SceneContext& scene_;
  ItemPopups& popups_;
  StanokOrder order_;
  int currentSlot_ = 0;
  GuidePanel guide_;
  Sheet gunList_{*this, "stanokdisasgunsPanel", &StanokPanel::GunList};
  Sheet schemeList_{*this, "stanokschemesPanel", &StanokPanel::SchemeList};
  Sheet question_{*this, "stanokaskPanel", &StanokPanel::Question};
};

}  // namespace dunmere
