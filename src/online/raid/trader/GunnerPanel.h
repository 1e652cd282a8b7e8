#pragma once

#include "online/items/picker/GunPicker.h"
#include "online/raid/RaidContext.h"

namespace dunmere {

/// The road gunsmith: any gun of the base, even one in a survivor's hands, brought up to the chosen condition for
/// food and one of the raid's actions.
class GunnerPanel : public ui::Panel {
 public:
  explicit GunnerPanel(RaidContext& raid);

  void OpenGunner();

 protected:
  ui::Nodes Layout() override;

 private:
  /// The record's index of the gun at the shown position; none when the list is empty.
  std::optional<int> GetGunID() const;
  void GunnerChooseGun(int position);
  void GunnerCalculate(float value);
  /// None when there is no gun to repair.
  std::optional<int> GunnerRepairCost() const;
  void GunnerRepair();
  void CloseGunner();

  ui::Nodes Bench();
  ui::Nodes Order();

  RaidContext& raid_;
  GunPicker picker_;
  /// The dropdown's position, kept for the next opening.
  int lastrepairedgunID_ = 0;
  /// The slider: the condition that the gun is to have.
  float target_ = 0;
  /// Real time of the last repair, which the gun jumps at.
  std::optional<float> repairedAt_;
};

}  // namespace dunmere
