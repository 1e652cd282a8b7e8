/*
 * Makes a handle leave its chat before taking over another's, and do nothing once the membership
 * has gone.
 */
#include "data/cloud/ChatSubscription.h"

#include "data/cloud/Chat.h"

namespace dunmere {

ChatSubscription& ChatSubscription::operator=(ChatSubscription&& other) {
  if (this != &other) {
    Leave();
    membership_ = std::move(other.membership_);
  }
  return *this;
}

void ChatSubscription::Leave() {
  if (const auto membership = membership_.lock()) membership->Leave();
}

}  // namespace dunmere
