#pragma once

#include "core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"
#include "engine/routine/Routines.h"

namespace dunmere {

/// The two overlays of a card view: the gold that flashes on a trophy, and the card's back, which dissolves in or
/// out. Whoever shows the card owns them and calls `Update` every frame; the card view draws them.
class CardEffects {
 public:
  /// `back` is the picture of a card's back.
  CardEffects(const Time& time, const Sprite& back) : time_(time), back_(&back), routines_(time) {}

  /// The card flashes gold for a moment and the gold fades away.
  void GAME_ShowTrophy() { routines_.Run(GAME_ShowTrophyProcess()); }
  /// The card's back forms over it, out of nothing.
  void GAME_HideTrophy(Random& random) { routines_.Run(GAME_HideTrophyProcess(random.Range(0.01f, 0.99f))); }
  void Update() { routines_.Update(); }

  /// Over a card drawn in `rect`.
  void Draw(DrawList& list, const Rect& rect) const;

  // The gold overlay.
  bool isGoldShown = false;
  float goldAlpha = 0;
  float goldIntensity = 0;
  // The back, which is not seen at an amount of 1 and whole at 0.
  bool isBackShown = false;
  float dissolveAmount = 0;
  float dissolveSeed = 0;

 private:
  Routine GAME_ShowTrophyProcess();
  Routine GAME_HideTrophyProcess(float seed);

  const Time& time_;
  const Sprite* back_;
  Routines routines_;
};

/// The picture of a card's back over `rect`, of which the part that `amount` (0 to 1) dissolves is missing.
void DrawCardBack(DrawList& list, const Sprite& back, const Rect& rect, float amount, float seed);

}  // namespace dunmere
