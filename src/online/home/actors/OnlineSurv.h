#pragma once

#include "online/combat/actors/Dragging.h"
#include "online/combat/actors/Fighter.h"

namespace dunmere {

/// A survivor at the base. He fights where the player has put him.
class OnlineSurv : public Fighter {
 public:
  OnlineSurv(World& world, Arena& arena, const OnlinePeople& person, const FighterStyle& style = {});

  /// He is heard landing on whatever he touches, and not only when he is put down.
  bool landsAloud = false;

  /// Reads his gun and stats again, which the night may have changed.
  void StartFight();
  void EndFight() { isFight_ = false; }

  void EnableMove() { drag_.isMoveMode = true; }
  void DisableMove() { drag_.isMoveMode = false; }

 protected:
  void OnStart() override { drag_.Settle(); }
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;
  bool OnPress() override;
  void OnRelease() override;
  void OnDraw(DrawList& list) const override;
  void OnDeath() override;

 private:
  Dragging drag_{*this};
  bool isFight_ = false;
};

}  // namespace dunmere
