#pragma once

#include "apps/tools/trailer/Walker.h"
#include "engine/Scene.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"
#include "shell/Carrier.h"

namespace dunmere {

/// A fixed view down the street, for the camera of promotional footage.
void FrameStreet(OnlineSwipe& swipe, Vec2 window, float left, float right);

/// For promotional footage: zombies cross the street by day at triple speed, one every `delay` seconds of the scene,
/// on three lanes, until `zmax` have set out. They stand at the far end.
class Promo : public Scene {
 public:
  explicit Promo(Carrier& carrier);
  ~Promo() override;

  int zmax = 120;
  float delay = 0.2f;
  int Count() const { return zcount_; }

 protected:
  void OnUpdate() override;

 private:
  Routine Spawning();
  void SpawnEnemy();

  Carrier& carrier_;
  Backdrop& sky_;
  OnlineSwipe& swipe_;
  int zcount_ = 0;
};

/// For the trailer: 550 zombies walk across a rainy night, under lightning, groaning as they go.
class Trailer : public Scene {
 public:
  explicit Trailer(Carrier& carrier);

  static constexpr int kCrowd = 550;
  int Count() const { return count_; }

 protected:
  void OnUpdate() override;

 private:
  Routine Spawning();

  Carrier& carrier_;
  Backdrop& sky_;
  OnlineSwipe& swipe_;
  int count_ = 0;
};

}  // namespace dunmere
