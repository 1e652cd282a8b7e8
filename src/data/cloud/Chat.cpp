/*
 * Keeps a chat's listener and message counters right while several clients change them at once.
 * Posting, joining and leaving each hand `Transact` a function that builds a commit from the count
 * just read. The commit also carries the value it expects, so a counter changed in between ends it
 * in `Conflict` and the round starts again. The callbacks hold copies of the chat, so a pending
 * step needs the client but not the object that began it.
 */
#include "data/cloud/Chat.h"

#include <algorithm>
#include <utility>

#include "core/Locale.h"
#include "database/protocol/Limits.h"

namespace dunmere {
namespace {

using db::Error;
using db::NodeValue;
using db::Reply;
using Handler = db::Client::Handler;

/// Every lost race was won by another player, so this many are lost only in a crowd.
constexpr int kMaxAttempts = 50;

std::string Language() { return std::string(Locale::CodeOf(Locale::currentLanguage)); }

NodeValue Number(db::Path path, int value) { return {std::move(path), std::to_string(value)}; }
NodeValue Deletion(db::Path path) { return {std::move(path)}; }

void Ignore(const Reply&) {}

}  // namespace

// Language and user are read once, here, so a chat built before either changes keeps its old
// nodes. With language code "en", id "k1" and user "u7", the presence is radio/en/k1/online/u7 and
// the message counter radio/chats/en/k1, outside the root.
Chat::Chat(db::Client& client, std::string id)
    : client_(&client),
      root_{"radio", Language(), id},
      messageCounter_(db::Child(ListPath(), id)),
      presence_{"radio", Language(), id, "online", client.UserId()} {}

db::Path Chat::ListPath() { return {"radio", "chats", Language()}; }

db::Request Chat::Creation(const std::string& firstMessage) const {
  // The listener count starts at 0 although the creator's presence is already written, as `Join`
  // does the counting. The message counter starts at 1 for the first message, whose key is the
  // chat's own id.
  return db::Commit({Number(ListenerCount(), 0),
                     {db::Child(Messages(), root_.back()), db::QuoteJson(firstMessage)},
                     Number(messageCounter_, 1),
                     Number(presence_, 0)});
}

void Chat::Post(const std::string& key, const std::string& message, Handler done) const {
  const NodeValue post{db::Child(Messages(), key), db::QuoteJson(message)};
  const auto add = [chat = *this, post](int count, const NodeValue& expected, Handler committed) {
    // A full chat keeps its count, since one message goes for each that comes.
    if (count >= db::kFullChat) return chat.ReplaceOldest(post, expected, std::move(committed));
    chat.client_->SendStep(db::Commit({post, Number(expected.path, count + 1)}, {expected}), std::move(committed));
  };
  Transact(messageCounter_, add, std::move(done));
}

void Chat::ReplaceOldest(const NodeValue& post, const NodeValue& counter, Handler done) const {
  client_->SendStep(db::Read(Messages(), {.first = 1}), [chat = *this, post, counter, done](const Reply& read) {
    if (read.error != Error::None) return done(read);
    db::Request commit = db::Commit({post}, {counter});
    for (const db::Snapshot& oldest : read.snapshot.children) {
      const db::Path path = db::Child(chat.Messages(), oldest.key);
      commit.writes.push_back(Deletion(path));
      // Two posters in a full chat read the same count, and neither changes it. Expecting the
      // oldest message as well makes the second commit conflict, so it starts over with the next
      // oldest.
      commit.expected.push_back({path, oldest.json});
    }
    chat.client_->SendStep(std::move(commit), done);
  });
}

std::vector<db::RequestId> Chat::Join() const {
  const db::Request stayOnline{.op = db::Op::RemoveOnDisconnect, .path = presence_};
  // Sent before the presence is written, so that a connection lost in between leaves no presence
  // behind.
  client_->Send(stayOnline);
  const auto join = [chat = *this](int count, const NodeValue& expected, Handler committed) {
    chat.client_->SendStep(db::Commit({Number(expected.path, count + 1), Number(chat.presence_, 0)}, {expected}),
                           std::move(committed));
  };
  Transact(ListenerCount(), join, Ignore);
  return {client_->Renew(stayOnline), client_->Renew(db::Commit({Number(presence_, 0)}))};
}

void Chat::Leave(const std::vector<db::RequestId>& renewals) const {
  // Renewals stop first, or a new connection would write the presence back after it was deleted.
  for (const db::RequestId renewal : renewals) client_->StopRenewing(renewal);
  const auto leave = [chat = *this](int count, const NodeValue& expected, Handler committed) {
    db::Request stepOut = db::Commit({Deletion(chat.presence_)}, {expected});
    if (count > 0) stepOut.writes.push_back(Number(expected.path, count - 1));
    // A count of 3 becomes 2 here. At 1 the chat is closed instead, and if someone joins
    // meanwhile, the conflict leads to a new round that reads 2.
    if (count > 1) return chat.client_->SendStep(std::move(stepOut), std::move(committed));

    const db::Request close = db::Commit({Deletion(chat.root_), Deletion(chat.messageCounter_)}, {expected});
    chat.client_->SendStep(close, [chat, stepOut, committed](const Reply& reply) {
      // Refused while someone is online who is not counted yet: the chat's creator, about to join.
      reply.error == Error::PermissionDenied ? chat.client_->SendStep(stepOut, committed) : committed(reply);
    });
  };
  Transact(ListenerCount(), leave, Ignore);
  client_->Send({.op = db::Op::KeepOnDisconnect, .path = presence_});
}

void Chat::Transact(const db::Path& counter, Change change, Handler done, int attempt) const {
  client_->SendStep(db::Read(counter), [=, chat = *this](const Reply& read) {
    if (read.error != Error::None) return done(read);
    change(read.snapshot.AsInt().value_or(0), {counter, read.snapshot.json}, [=](const Reply& commit) {
      // Attempts count from 1, so the 50th conflict goes to `done`. Other errors end the loop at
      // once.
      const bool tryAgain = commit.error == Error::Conflict && attempt < kMaxAttempts;
      tryAgain ? chat.Transact(counter, change, done, attempt + 1) : done(commit);
    });
  });
}

ChatMembership::ChatMembership(db::Client& client, const std::string& id, Handler onMessage, Handler onCount)
    : client_(client), chat_(client, id) {
  messageListener_ = client_.Listen(db::Op::ListenToChildren, chat_.Messages(), std::move(onMessage));
  renewals_ = chat_.Join();
  countListener_ = client_.Listen(db::Op::ListenToValue, chat_.ListenerCount(), std::move(onCount));
}

void ChatMembership::Leave() {
  // The subscription, a log-out and the client's destructor may each call this; a second pass
  // would lower the count twice.
  if (std::exchange(hasLeft_, true)) return;
  client_.StopListening(messageListener_);
  client_.StopListening(countListener_);
  chat_.Leave(renewals_);
}

}  // namespace dunmere
