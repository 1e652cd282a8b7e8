#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "database/server/Layout.h"
#include "database/server/Storage.h"

namespace dunmere::db {

/// Whether a base keeps to the bounds of its lists. It depends on the value alone, so it can be judged ahead.
bool IsWithinBounds(const std::string& base);

/// Who may do what, for one signed-in player. What is not allowed here is refused.
/// Every write of a commit is judged against the tree as it was before the commit.
class AccessRules {
 public:
  using Clock = std::chrono::system_clock;

  AccessRules(Storage& storage, const std::string& userId, Clock::time_point now = Clock::now())
      : storage_(storage), userId_(userId), now_(now) {}

  bool MayRead(const Place& place, const Query& query = {}) const;
  bool MayListen(const Place& place, Op op) const;
  /// `json` is the whole document as it would be; `isWithinBounds`, when known, what `IsWithinBounds` says of it.
  bool MayWrite(const Place& place, const std::string& json, std::optional<bool> isWithinBounds = {}) const;
  bool MayDelete(const Place& place) const;
  bool MayRemoveOnDisconnect(const Place& place) const;
  /// What ties the writes of one commit together, each of which the others have allowed. `changes` are documents
  /// and what they are to hold, empty when they go.
  bool MayCommitTogether(const std::vector<NodeValue>& changes) const;

 private:
  bool Is(Role role) const { return storage_.HasRole(userId_, role); }
  bool IsOwn(const Place& place) const { return place.node.back() == userId_; }
  std::string Stored(const Path& path) const;
  int StoredCount(const Path& path) const;

  bool IsSignedByPlayer(const std::string& json) const;
  bool IsNewLot(const Place& place, const std::string& json) const;
  bool HasRoomFor(const std::string& json) const;
  bool IsPresent(const std::string& language, const std::string& chat, const std::vector<NodeValue>& changes) const;
  bool IsOldestOfFullChat(const Path& message) const;
  bool MayDeleteChat(const std::string& language, const std::string& chat) const;

  Storage& storage_;
  const std::string& userId_;
  Clock::time_point now_;
};

}  // namespace dunmere::db
