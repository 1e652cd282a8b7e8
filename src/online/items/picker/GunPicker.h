#pragma once

#include <optional>
#include <vector>

#include "data/records/Kinds.h"
#include "ui/Panel.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Dropdown.h"

namespace dunmere {

class SceneContext;

/// Lists of the base's guns to choose from, and the panel that narrows them to one weapon.
class GunPicker : public ui::Panel {
 public:
  /// `onFiltered` is called when the filter's panel closes.
  GunPicker(SceneContext& scene, ui::Action onFiltered);

  std::optional<GunType> Filter() const { return gunsfilter_; }
  /// The indices of the guns that pass the filter, in the record's order.
  std::vector<int> Guns() const;
  /// A remembered position, or the first when the list has become too short for it.
  static int Restore(int position, const std::vector<int>& guns) { return position < Count(guns) ? position : 0; }

  /// `guns` are indices into the record. Those that a survivor holds are green. An empty list is disabled, and says
  /// `empty`.
  ui::Dropdown Drop(std::string name, std::string title, const std::vector<int>& guns, int position,
                    std::function<void(int)> onChoose, std::string empty) const;
  ui::Button FilterButton();
  /// What an empty list says: that the filter has left nothing, or that there is no gun.
  std::string NoGunText() const;

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  ui::Nodes Toggles();
  ui::Nodes ToggleOf(GunType type);
  int CountOwned(GunType type) const;
  void Page(int direction);
  void CloseGunsFilter();

  SceneContext& scene_;
  ui::Action onFiltered_;
  std::optional<GunType> gunsfilter_;
  /// Becomes the filter when the panel closes.
  std::optional<GunType> ticked_;
  bool isAtStart_ = true;
  bool isAtEnd_ = false;
};

}  // namespace dunmere
