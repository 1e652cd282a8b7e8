#pragma once

#include "engine/audio/AudioSource.h"
#include "online/items/ItemPopups.h"
#include "online/raid/attack/Assault.h"
#include "online/raid/lab/LabScientist.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"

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
  void GoHome();

  Backdrop& sky_;
  OnlineSwipe& swipe_;
  AudioSource music_{context.engine.audio, context.engine.audio.music};
  Arena arena_{world, context.kvmrjson, context.tables};
  RaidHouses houses_{arena_, context.offlineMode};
  // The lab has no map, trader or rating; the assault's context only asks for them.
  OnlineUser myData_;
  OnlineTrader traderItems_;
  RaidContext raid_;

  ItemPopups popups_{context};
  AttackEnd attackEnd_{raid_, popups_};
  Assault assault_{raid_, attackEnd_};
  Handle<LabScientist> scientist_;
};

}  // namespace dunmere
