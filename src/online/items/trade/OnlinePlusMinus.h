#pragma once

#include "online/items/trade/OnlineTradeItem.h"

namespace dunmere {

/// A plus or minus button that is held down: it waits, then steps once a frame, and later by tens.
class OnlinePlusMinus {
 public:
  /// The row must stay where it is while the button is held.
  OnlinePlusMinus(OnlineTradeItem& item, int direction, float now)
      : item_(&item), direction_(direction), oneclick_(now + kRepeatAfter), tenclick_(now + kTensAfter) {}

  /// Once a frame. True when the count has changed.
  bool Repeat(float now) const {
    if (now > tenclick_) return item_->Step10(direction_);
    return now > oneclick_ && item_->Step(direction_);
  }

 private:
  static constexpr float kRepeatAfter = 0.5f;
  static constexpr float kTensAfter = 3;

  OnlineTradeItem* item_;
  int direction_;
  float oneclick_;
  float tenclick_;
};

}  // namespace dunmere
