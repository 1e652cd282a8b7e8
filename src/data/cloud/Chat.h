#pragma once

#include <string>

#include "database/client/Client.h"

namespace dunmere {

/// The nodes of one chat, and the transactions that keep its counters right among many players.
/// It is a value: the steps of a transaction carry a copy.
class Chat {
 public:
  /// In the current language, and for the player who is signed in.
  Chat(db::Client& client, std::string id);

  /// The list of the current language's chats.
  static db::Path ListPath();

  db::Path Messages() const { return db::Child(root_, "msgs"); }
  db::Path ListenerCount() const { return db::Child(root_, "usrs"); }

  db::Request Creation(const std::string& firstMessage) const;
  void Post(const std::string& key, const std::string& message, db::Client::Handler done) const;
  /// Gives what the client renews on each new connection, since the server forgets who is online in a chat when a
  /// connection ends or it restarts.
  std::vector<db::RequestId> Join() const;
  /// The last to leave deletes the chat.
  void Leave(const std::vector<db::RequestId>& renewals) const;

 private:
  /// Commits what `change` makes of a counter, provided that nobody has changed it since. Otherwise it asks again.
  /// Only the commit has effects, so nothing is done twice or for a stale value.
  using Change = std::function<void(int count, const db::NodeValue& expected, db::Client::Handler committed)>;
  void Transact(const db::Path& counter, Change change, db::Client::Handler done, int attempt = 1) const;

  void ReplaceOldest(const db::NodeValue& post, const db::NodeValue& counter, db::Client::Handler done) const;

  db::Client* client_;
  db::Path root_;
  db::Path messageCounter_;
  db::Path presence_;
};

/// A joined chat with its two listeners.
class ChatMembership {
 public:
  ChatMembership(db::Client& client, const std::string& id, db::Client::Handler onMessage, db::Client::Handler onCount);

  bool HasLeft() const { return hasLeft_; }
  void Leave();

 private:
  db::Client& client_;
  Chat chat_;
  db::RequestId messageListener_ = 0;
  db::RequestId countListener_ = 0;
  std::vector<db::RequestId> renewals_;
  bool hasLeft_ = false;
};

}  // namespace dunmere
