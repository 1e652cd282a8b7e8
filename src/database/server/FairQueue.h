#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace dunmere::db {

/// Hands items from some threads to others, taking turns among the senders: one who sends a thousand delays each of
/// the others by one at most.
template <class T>
class FairQueue {
 public:
  void Post(const std::string& sender, T item) {
    const std::lock_guard lock(mutex_);
    std::deque<T>& items = bySender_[sender];
    if (items.empty()) turns_.push_back(sender);
    items.push_back(std::move(item));
    changed_.notify_one();
  }

  /// Blocks until there is something to take. Nothing once it is closed.
  std::optional<T> Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !turns_.empty() || isClosed_; });
    if (isClosed_) return std::nullopt;
    const std::string sender = std::move(turns_.front());
    turns_.pop_front();
    std::deque<T>& items = bySender_[sender];
    T item = std::move(items.front());
    items.pop_front();
    if (items.empty()) {
      bySender_.erase(sender);
    } else {
      turns_.push_back(sender);
    }
    return item;
  }

  void Close() {
    const std::lock_guard lock(mutex_);
    isClosed_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::deque<T>> bySender_;
  std::deque<std::string> turns_;  ///< Each sender who has items, once, in the order of their turns.
  bool isClosed_ = false;
};

}  // namespace dunmere::db
