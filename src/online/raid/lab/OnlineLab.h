#pragma once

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
  /// Once the record is there, before the copy for a second chance is taken.
  void PrepareLab();
  void OnUpdate() override;
  /// The guards left, and after a win the scientist and what the guards carried.
  Settlement TakeLabLoot(const AttackOutcome& outcome);

  RaidGround ground_{*this, {}};
  AttackEnd attackEnd_{ground_.raid};
  /// Paid for at home, by fighters without their specialisations.
  Assault assault_{ground_.raid, attackEnd_, {.squad = {.isLab = true}, .isOnlyAssault = true}};
  Handle<LabScientist> scientist_;
};

}  // namespace dunmere
