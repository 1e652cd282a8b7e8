#include "online/outing/OutingEnd.h"

namespace dunmere {

void OutingEnd::End(bool isWin) {
  if (hasEnded_) return;
  hasEnded_ = true;
  scene_.MarkOver();
  const Settlement lines = scene_.Settle(isWin);
  // The question comes on top of the result.
  scene_.ShowResult(lines, isWin);
  if (!scene_.HasSurvivors()) return scene_.EveryoneDied();
  scene_.Save();
}

}  // namespace dunmere
