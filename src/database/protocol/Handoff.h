#pragma once

#include <condition_variable>
#include <mutex>

namespace dunmere::db {

/// What the queues between threads share: one lock over their items, the taker's wake-up and the closing. The queue
/// keeps its own items and says when one is ready.
class Handoff {
 public:
  /// Wakes every taker for good: a wait returns at once from now on.
  void Close() {
    const std::lock_guard lock(mutex_);
    isClosed_ = true;
    changed_.notify_all();
  }

 protected:
  /// Changes the items under the lock, then wakes one taker.
  template <class Change>
  decltype(auto) Hand(Change&& change) {
    const std::lock_guard lock(mutex_);
    struct WakeAfter {
      std::condition_variable& changed;
      ~WakeAfter() { changed.notify_one(); }
    } wake{changed_};
    return change();
  }

  /// Blocks until `isReady` holds or it is closed; the lock is held until the returned one is dropped.
  template <class Ready>
  std::unique_lock<std::mutex> WaitFor(Ready isReady) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return isReady() || isClosed_; });
    return lock;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool isClosed_ = false;
};

}  // namespace dunmere::db
