/*
 * Follows one chat channel at a time and keeps its rows and listener count from the cloud's
 * events. `Join` and `Open` set `chatID_` and then subscribe; from there `OnMessage` and `OnCount`
 * fill the state until `Leave`. `Join`, `Open` and `Post` clear `error_` first, so it is to be
 * read when the routine has ended.
 */
#include "online/radio/ChatChannel.h"

#include "core/Log.h"
#include "core/Math.h"
#include "online/radio/ChatRules.h"

namespace dunmere {

namespace {

constexpr int kMostRows = 50;
/// On the dark screen: the nicks in amber, the developers' in a warm red.
constexpr Color kNickColor = Color::Hex(0xf0b03c);
constexpr Color kDevColor = Color::Hex(0xff6f59);

}  // namespace

Routine ChatChannel::ReadChannels() {
  channels_.clear();
  const CloudRequest chats = co_await cloud_.GetChats();
  if (!chats->haveErrors) {
    for (const db::Snapshot& chat : chats->snapshot.children) channels_.push_back(chat.key);
  }
}

// `channels_` stays in step with the band: placed at station 3, the entry goes to index 2, and the
// channel that was there becomes station 4. `station` may be at most one past the last channel.
void ChatChannel::PlaceStream(int station) { channels_.insert(channels_.begin() + (station - 1), "webstation"); }

Routine ChatChannel::Join(int station) {
  error_.clear();
  const std::string id = channels_[station - 1];
  const CloudRequest check = co_await cloud_.CheckChat(id);
  if (check->haveErrors) {
    error_ = check->errorMessage;
    co_return;
  }
  // A channel that is gone is no error: `error_` stays empty and `chatID_` as it was, so the
  // caller leaves the old channel before joining.
  if (!check->snapshot.Exists()) co_return;
  rows_.clear();
  chatID_ = id;
  Listen();
}

Routine ChatChannel::FetchNick() {
  // Asked for once and then kept; a nick that came back empty is asked for again next time.
  if (!nickName_.empty()) co_return;
  const CloudRequest profile = co_await cloud_.GetMyRating();
  if (profile->haveErrors) {
    error_ = profile->errorMessage;
    co_return;
  }
  nickName_ = profile->Profile().value_or(OnlineUser{}).nick;
  isDev_ = cloud_.isDev();
}

Routine ChatChannel::Open(std::string message) {
  error_.clear();
  co_await FetchNick();
  if (!error_.empty()) co_return;
  const CloudRequest made = co_await cloud_.AddChat(ChatMessage(nickName_, isDev_, message));
  if (made->haveErrors) {
    error_ = made->errorMessage;
    co_return;
  }
  chatID_ = made->pushID;
  Listen();
}

Routine ChatChannel::Post(std::string message) {
  error_.clear();
  co_await FetchNick();
  if (!error_.empty()) co_return;
  // Its failure is only logged: the message comes back to the sender, as to everyone, through the listener.
  (void)cloud_.AddMessage(chatID_, ChatMessage(nickName_, isDev_, message));
}

void ChatChannel::Listen() {
  // Both callbacks hold `this`, so the subscription must end before the object does: the
  // destructor calls `Leave`.
  subscription_ = cloud_.AddListenerToChat(
      chatID_, [this](const ChatEvent& event) { OnMessage(event); },
      [this](const ChatEvent& event) { OnCount(event); });
}

void ChatChannel::Leave() {
  // An empty `chatID_` stands for no subscription, which makes a repeated `Leave` harmless.
  if (chatID_.empty()) return;
  cloud_.RemoveListenerFromChat(subscription_);
  chatID_.clear();
  // So that the next channel does not show this one's listeners until its own count comes.
  listeners_ = "0";
}

void ChatChannel::OnMessage(const ChatEvent& event) {
  if (event.haveErrors) return Log("radio: {} {}", event.errorMessage, event.snapshot.json);
  const std::optional<std::string> stored = event.snapshot.AsText();
  if (!stored) return Log("radio: a message that is no text: {}", event.snapshot.json);
  rows_.push_back(ChatRowText(ParseChatMessage(*stored), kNickColor, kDevColor));
  // The 51st row pushes out the oldest.
  if (Count(rows_) > kMostRows) rows_.erase(rows_.begin());
  if (onMessage) onMessage();
}

void ChatChannel::OnCount(const ChatEvent& event) {
  if (!event.snapshot.Exists()) return;
  if (event.haveErrors) return Log("radio: {}", event.errorMessage);
  const std::optional<int> count = event.snapshot.AsInt();
  if (!count) return Log("radio: a listener count that is no number: {}", event.snapshot.json);
  listeners_ = std::to_string(*count);
  if (onCount) onCount();
}

}  // namespace dunmere
