#pragma once

#include <functional>
#include <memory>
#include <string>

#include "database/protocol/Snapshot.h"

namespace dunmere {

struct ChatEvent {
  db::Snapshot snapshot;    ///< A message (`AsText`), or the listener count (`AsInt`; missing once the chat is gone).
  bool haveErrors = false;  ///< The listener was refused or cut off. The next request that connects resumes it.
  std::string errorMessage;
};

using ChatHandler = std::function<void(const ChatEvent&)>;

class ChatMembership;

/// The player's place in a chat. When it is destroyed or replaced, the player leaves and its handlers are not called
/// again. It may outlive the `CloudClient`.
class [[nodiscard]] ChatSubscription {
 public:
  ChatSubscription() = default;
  explicit ChatSubscription(std::weak_ptr<ChatMembership> membership) : membership_(std::move(membership)) {}
  ChatSubscription(ChatSubscription&&) = default;
  ChatSubscription& operator=(ChatSubscription&& other);
  ~ChatSubscription() { Leave(); }

  void Leave();

 private:
  std::weak_ptr<ChatMembership> membership_;
};

}  // namespace dunmere
