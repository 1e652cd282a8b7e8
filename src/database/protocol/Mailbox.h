#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <iterator>
#include <vector>

#include "database/protocol/Handoff.h"

namespace dunmere::db {

/// Hands items from some threads to others, in order.
template <class T>
class Mailbox : public Handoff {
 public:
  /// Returns whether it was empty before.
  bool Post(T item) {
    return Hand([&] {
      items_.push_back(std::move(item));
      return items_.size() == 1;
    });
  }

  /// All of them in order, with one wake-up of the taker.
  void PostAll(std::vector<T>& items) {
    if (items.empty()) return;
    Hand([&] {
      std::ranges::move(items, std::back_inserter(items_));
      items.clear();
    });
  }

  std::vector<T> Take(std::size_t atMost = SIZE_MAX) {
    const std::lock_guard lock(mutex_);
    std::vector<T> taken;
    for (; !items_.empty() && taken.size() < atMost; items_.pop_front()) taken.push_back(std::move(items_.front()));
    return taken;
  }

  /// Blocks until there is something to take. False once it is closed.
  bool Wait() {
    const auto lock = WaitFor([this] { return !items_.empty(); });
    return !isClosed_;
  }

  void WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return !items_.empty(); });
  }

 private:
  std::deque<T> items_;
};

}  // namespace dunmere::db
