#pragma once

#include "online/items/Goods.h"
#include "ui/Panel.h"

namespace dunmere {

class SceneContext;

/// The popups that describe an item, over whichever panel asked. A scene has one set. `onClosed` is called when the
/// player closes the popup.
class ItemPopups {
 public:
  explicit ItemPopups(SceneContext& scene) : scene_(scene), gunPanel_(scene), cardPanel_(scene) {}

  void GunInfoOpen(const OnlineGuns& gun, ui::Action onClosed = {});
  /// With `plusOne` it shows the level that one more scheme gives, and otherwise the level that the base has.
  void SchemeInfoOpen(GunType type, bool plusOne, ui::Action onClosed = {});
  void CardInfoOpen(const CardOptions& card, ui::Action onClosed = {});
  void OpenRepairKitInfo();

  static bool HasInfo(Item item);
  /// The popup of goods that are on offer, if they have one.
  void InfoOpen(const Goods& goods);

 private:
  class Popup : public ui::Panel {
   public:
    Popup(SceneContext& scene, std::string name);
    void Show(ui::Action onClosed);

   protected:
    /// A dialog whose cross is called `closeName`.
    ui::Nodes Framed(std::string title, std::string closeName, float width, ui::Nodes body);

    SceneContext& scene;

   private:
    void Dismiss();

    ui::Action onClosed_;
  };

  struct GunPanel : Popup {
    explicit GunPanel(SceneContext& scene) : Popup(scene, "guninfoPanel") {}
    ui::Nodes Layout() override;

    OnlineGuns gun;
    bool isScheme = false;
  };

  struct CardPanel : Popup {
    explicit CardPanel(SceneContext& scene) : Popup(scene, "cardinfoPanel") {}
    ui::Nodes Layout() override;

    CardOptions card;
  };

  SceneContext& scene_;
  GunPanel gunPanel_;
  CardPanel cardPanel_;
};

}  // namespace dunmere
