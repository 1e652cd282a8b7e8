#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iterator>
#include <mutex>
#include <vector>

namespace dunmere::db {

/// Hands items from some threads to others, in order.
template <class T>
class Mailbox {
 public:
  /// Returns whether it was empty before.
  bool Post(T item) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
    changed_.notify_one();
    return items_.size() == 1;
  }

  /// All of them in order, with one wake-up of the taker.
  void PostAll(std::vector<T>& items) {
    if (items.empty()) return;
    const std::lock_guard lock(mutex_);
    std::ranges::move(items, std::back_inserter(items_));
    items.clear();
    changed_.notify_one();
  }

  std::vector<T> Take(std::size_t atMost = SIZE_MAX) {
    const std::lock_guard lock(mutex_);
    std::vector<T> taken;
    for (; !items_.empty() && taken.size() < atMost; items_.pop_front()) taken.push_back(std::move(items_.front()));
    return taken;
  }

  /// Blocks until there is something to take. False once it is closed.
  bool Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !items_.empty() || isClosed_; });
    return !isClosed_;
  }

  void WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return !items_.empty(); });
  }

  void Close() {
    const std::lock_guard lock(mutex_);
    isClosed_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<T> items_;
  bool isClosed_ = false;
};

}  // namespace dunmere::db
