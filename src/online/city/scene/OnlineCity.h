#pragma once

#include <memory>

#include "online/city/scene/CityPanels.h"
#include "online/outing/OutingFrame.h"
#include "online/scene/QuestionPanel.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"

namespace dunmere {

/// A trip into a city building: a squad sent in, room by room, for what the rooms and the fallen hold.
class OnlineCity : public SceneSkeleton {
 public:
  explicit OnlineCity(Carrier& carrier);

  /// Null until the record is there.
  const CityTrip* Trip() const { return tripView_; }

 private:
  void PrepareCity();
  void OnUpdate() override;
  Settlement Settle(bool isWin);

  void AttackOpen();
  void AttackStart(const std::set<int>& chosen);
  void GoHomeAsk();
  /// Leaving is a win while anybody of the squad lives.
  void GoHomeYes();
  void PlayClick() { context.engine.audio.PlayOneShot("ui/click"); }

  Backdrop& sky_;
  OnlineSwipe& swipe_;
  OutingFrame frame_;
  std::unique_ptr<CityTrip> trip_;
  const CityTrip* tripView_ = nullptr;
  std::unique_ptr<CityRoomButtons> roomButtons_;
  CityBar bar_{*this, tripView_};
  CitySquadPanel squadPanel_{context};
  CityLootPopup lootPopup_{context};
  QuestionPanel gohomePanel_{context.canvas, "gohomePanel"};
};

}  // namespace dunmere
