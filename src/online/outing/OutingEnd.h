#pragma once

#include "online/outing/settlement/Settlement.h"

namespace dunmere {

/// What the end of an outing asks of the scene that it is in.
class OutingScene {
 public:
  virtual ~OutingScene() = default;

  /// From now on no fighter fires or is hurt.
  virtual void MarkOver() = 0;
  /// The scene's own accounting: writes the outcome into the record, and tells it line by line.
  virtual Settlement Settle(bool isWin) = 0;
  virtual void ShowResult(const Settlement& lines, bool isWin) = 0;
  virtual bool HasSurvivors() const = 0;
  /// The second chance, or the end of the game. Whichever the player gets saves what it leaves.
  virtual void EveryoneDied() = 0;
  /// The outcome's save: the local file, or online the next save point.
  virtual void Save() = 0;
};

/// The one end of every outing: the fight is over, the outing is settled and shown, and the base is saved. A base with
/// nobody left is never saved here, so that neither a second chance nor a game killed while it is asked can come back
/// to an empty base.
class OutingEnd {
 public:
  explicit OutingEnd(OutingScene& scene) : scene_(scene) {}

  /// Ready for the scene's next outing: a raid has one for each attack.
  void Begin() { hasEnded_ = false; }
  /// Once an outing: a second call does nothing.
  void End(bool isWin);
  bool HasEnded() const { return hasEnded_; }

 private:
  OutingScene& scene_;
  bool hasEnded_ = false;
};

}  // namespace dunmere
