#pragma once

#include "online/items/Goods.h"

namespace dunmere {

/// One row of a trade: goods, and how many of them are chosen.
struct OnlineTradeItem {
  static constexpr int kLongStep = 10;

  /// Moves the count by one, within its ends. False when it stays.
  bool Step(int direction) { return MoveBy(direction); }
  /// By ten, or by one where ten would pass an end.
  bool Step10(int direction) { return MoveBy(direction * kLongStep) || MoveBy(direction); }

  /// Its count is the most that can be chosen.
  Goods goods;
  int currentCount = 0;

 private:
  bool MoveBy(int step) {
    const int count = currentCount + step;
    if (count < 0 || count > goods.count) return false;
    currentCount = count;
    return true;
  }
};

}  // namespace dunmere
