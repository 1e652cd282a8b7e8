#pragma once

#include "online/items/ItemPopups.h"
#include "online/raid/attack/Assault.h"
#include "online/raid/frame/RaidGround.h"
#include "online/raid/lab/LabScientist.h"

namespace dunmere {

/// The global quest's laboratory: one assault on its guards, to free the scientist inside. The guards who survive it
/// are still there at the next visit, with a few more.
class OnlineLab : public SceneSkeleton {
 public:
  explicit OnlineLab(Carrier& carrier);

 private:
  /// Once the record is there.
  void LateStart();
  void OnUpdate() override;

  RaidGround ground_{*this, true, {}};
  ItemPopups popups_{context};
  AttackEnd attackEnd_{ground_.raid, popups_};
  Assault assault_{ground_.raid, attackEnd_};
  Handle<LabScientist> scientist_;
};

}  // namespace dunmere
