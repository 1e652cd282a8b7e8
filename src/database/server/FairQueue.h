#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "database/protocol/Handoff.h"

namespace dunmere::db {

/// Hands items from some threads to others, taking turns among the senders: one who sends a thousand delays each of
/// the others by one at most.
template <class T>
class FairQueue : public Handoff {
 public:
  void Post(const std::string& sender, T item) {
    Hand([&] {
      std::deque<T>& items = bySender_[sender];
      if (items.empty()) turns_.push_back(sender);
      items.push_back(std::move(item));
    });
  }

  /// Blocks until there is something to take. Nothing once it is closed.
  std::optional<T> Take() {
    const auto lock = WaitFor([this] { return !turns_.empty(); });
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

 private:
  std::map<std::string, std::deque<T>> bySender_;
  std::deque<std::string> turns_;  ///< Each sender who has items, once, in the order of their turns.
};

}  // namespace dunmere::db
