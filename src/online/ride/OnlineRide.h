#pragma once

#include "online/outing/OutingFrame.h"
#include "online/ride/CarController.h"
#include "online/ride/RideHud.h"
#include "online/ride/RideScenery.h"
#include "online/ride/RideTrack.h"

namespace dunmere {

/// The car ride: one of the night's three roads, with zombies to run over, boxes in the way and a house at its end.
/// One survivor drives; the ride is won by stopping past the finish and lost with the car.
class OnlineRide : public SceneSkeleton {
 public:
  explicit OnlineRide(Carrier& carrier);

  /// The car ends the ride: stopped past the finish, or blown up.
  void RideComlete(bool isWin);
  void DoShake(float intencity) { camera_.DoShake(intencity); }
  void ZombieKill() { context.kvmrjson.t8p += 1; }

  /// What the ride is made of once it has begun: for the tests, which play it as a driver would.
  CarController* Car() const { return car_.Get(); }
  const std::optional<RidePlan>& Plan() const { return plan_; }
  float RaceDistance() const { return plan_ ? plan_->RaceDistance() : 0; }

 private:
  void PrepareRide();
  void BeginRide();
  Routine Generate();
  void EnableCar();
  /// Between the car's last hit and its explosion.
  bool IsBurning() const;
  Settlement Settle(bool isWin);
  void OnUpdate() override;
  void GoHomeOpen();
  void GoHome();

  OutingFrame frame_{*this};
  RideBackdrop& backdrop_;
  RideCamera& camera_;
  RideHud hud_{*this, [this] { GoHomeOpen(); }};
  QuestionPanel homePanel_{context.canvas, "homePanel"};
  RideDriver driver_;

  std::optional<RidePlan> plan_;
  std::optional<RideTrack> track_;
  Handle<CarController> car_;
  Vec2 startPosition_;
  int driverID_ = 0;
  bool isLeaving_ = false;
  /// The pedals, and the way home, as last laid out.
  std::pair<bool, bool> shown_;
};

}  // namespace dunmere
