#pragma once

#include "online/economy/workshop/GuidePanel.h"
#include "online/items/picker/GunPicker.h"

namespace dunmere {

/// The workbench: one gun is repaired, or upgraded, with the parts of another.
class GunRepairPanel : public ui::Panel {
 public:
  explicit GunRepairPanel(SceneContext& scene);

  void OpenGunRepair();

 protected:
  ui::Nodes Layout() override;

 private:
  /// The index in the record of the chosen gun, or of its donor.
  std::optional<int> GetGunID(bool isDonor) const;
  std::vector<int> Donors() const;
  void ChooseRepairedGun(int position);
  void GunRepairCalculate(int donorPosition);
  void GunRepair();

  ui::Nodes Bench(bool isDonor);
  std::string Preview() const;
  /// Why there is no gun to repair.

  struct Positions {
    int repaired = 0;
    int donor = 0;
  };

  SceneContext& scene_;
  GunPicker picker_;
  GuidePanel upgradeGuide_;
  Positions shown_;
  /// The last pair that made a repair possible.
  Positions remembered_;
  /// Real time of the last repair, which the gun jumps at.
  std::optional<float> repairedAt_;
};

}  // namespace dunmere
