#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/world/World.h"
#include "online/combat/Arena.h"

namespace dunmere {

/// Powers electric walls and turrets. The plain one stalls now and then, and the player must restart it.
class OnlineGenerator : public Object {
 public:
  /// It stands where a base has it; its position is its foot.
  OnlineGenerator(World& world, Arena& arena);

  /// On a raided base, where it never stalls.
  bool isRaid = false;
  /// The restart button is to be shown, at `CanvasAnchor`.
  bool canvas = false;

  bool IsWorking() const { return isWorking_ && IsActive(); }
  Vec2 CanvasAnchor() const;

  /// It never stalls again.
  void Upgrade();
  /// The restart button: one pull in two starts it.
  void GeneratorStart();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  void Work();
  void Stall();
  void Cough();
  Routine GoodStart();
  Routine BadStart();
  Vec2 Exhaust() const;

  Arena& arena_;
  const Sprite* sprite_;
  AudioSource sound_;
  bool isWorking_ = false;
  bool isUpgraded_ = false;
  float timetostop_ = 0;
  RoutineHandle starting_;
};

}  // namespace dunmere
