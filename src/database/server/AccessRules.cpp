#include "database/server/AccessRules.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "database/protocol/Limits.h"

namespace dunmere::db {
namespace {

using enum NodeKind;

/// Others read these by the hundred, so nobody may make one large.
constexpr std::size_t kMaxListedBytes = 4 * kKiB;

constexpr auto kItems = std::to_array<std::string_view>(
    {"Gun", "Bullets", "Food", "Water", "Wood", "Stone", "Metal", "Medkits", "Fuel", "Details"});
constexpr std::size_t kLotFields = 11;
constexpr int kMaxOfferedCount = 30000;
constexpr int kMaxWantedCount = 1000;
constexpr int kLastGun = 53;
constexpr int kMaxLevel = 10;
constexpr int kBroken = -1;
constexpr int kMaxCondition = 100;
constexpr int kOpen = 0;
constexpr int kBought = 1;

using Fields = nlohmann::json;

bool InRange(const Fields& lot, const char* name, int min, int max) {
  const Fields value = lot.value(name, Fields());
  return value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max;
}

bool NamesGoods(const Fields& lot, const char* item, const char* count, int maxCount) {
  const Fields name = lot.value(item, Fields());
  if (!name.is_string() || std::ranges::count(kItems, name.get<std::string>()) == 0) return false;
  return name == "Gun" ? InRange(lot, count, 0, 0) : InRange(lot, count, 1, maxCount);
}

bool IsLot(const Fields& lot, int status) {
  return lot.is_object() && lot.size() == kLotFields && InRange(lot, "stts", status, status) &&
         NamesGoods(lot, "lot", "cnt", kMaxOfferedCount) && NamesGoods(lot, "wlot", "wcnt", kMaxWantedCount) &&
         InRange(lot, "gun", 0, kLastGun) && InRange(lot, "wgun", 0, kLastGun) && InRange(lot, "lvl", 0, kMaxLevel) &&
         InRange(lot, "wlvl", 0, kMaxLevel) && InRange(lot, "hp", kBroken, kMaxCondition) &&
         InRange(lot, "whp", 0, kMaxCondition);
}

/// Only the status changes, except that the gun paid may be better than the one asked for.
bool IsPurchase(Fields before, const Fields& after) {
  if (!IsLot(before, kOpen) || !IsLot(after, kBought)) return false;
  before["stts"] = kBought;
  if (before["wlot"] == "Gun") {
    for (const char* name : {"whp", "wlvl"}) before[name] = std::max(before[name], after[name]);
  }
  return before == after;
}

bool IsNewLotOrPurchase(const std::string& before, const std::string& after) {
  const auto parse = [](const std::string& json) { return Fields::parse(json, nullptr, false); };
  return before.empty() ? IsLot(parse(after), kOpen) : IsPurchase(parse(before), parse(after));
}

}  // namespace

bool AccessRules::MayRead(const Place& place, const Query& query) const {
  switch (place.kind) {
    case Version:
    case Base:
    case Profile:
    case Lot:
    case ChatCounter:
    case ListenerCount:
    case Message:
    case MessageList: return true;
    case ProfileList:
    case LotList: return query.IsLimited();
    case ChatList: return query.IsLimited() || Is(Role::Operator);
    case Presence:
    case PresenceList: return Is(Role::Operator);
    case Chat: return false;
  }
  return false;
}

bool AccessRules::MayListen(const Place& place, Op op) const {
  return place.fields.empty() && place.kind == (op == Op::ListenToChildren ? MessageList : ListenerCount);
}

bool AccessRules::MayWrite(const Place& place, const std::string& json) const {
  if (place.kind == Base) return IsOwn(place);
  if (json.size() > kMaxListedBytes) return false;

  const std::optional<int> count = Snapshot{.json = json}.AsInt();
  switch (place.kind) {
    case Profile:
    case Presence: return IsOwn(place);
    case Lot: return IsNewLotOrPurchase(Stored(place.node), json);
    case ChatCounter: return count == StoredCount(place.node) + 1 && *count <= kFullChat;
    case ListenerCount:
      // A missing count is 0, so that joining a chat which has just ended opens it again.
      if (Stored(place.node).empty() && count == 0) return true;
      return count >= 0 && std::abs(*count - StoredCount(place.node)) == 1;
    case Message: return Stored(place.node).empty() && IsSignedByPlayer(json);
    default: return false;
  }
}

bool AccessRules::MayDelete(const Place& place) const {
  const Path& node = place.node;
  if (place.kind == Chat) return MayDeleteChat(node[1], node[2]);
  if (!place.IsDocument()) return false;

  const std::optional<Document> stored = storage_.Get(node);
  if (!stored) return true;
  switch (place.kind) {
    case Base:
    case Profile:
    case Presence: return IsOwn(place);
    case Lot: return stored->creator == userId_;
    case Message: return IsOldestOfFullChat(node);
    case ChatCounter: return MayDeleteChat(node[2], node[3]);
    default: return false;
  }
}

bool AccessRules::MayRemoveOnDisconnect(const Place& place) const {
  return place.kind == Presence && place.fields.empty() && IsOwn(place);
}

std::string AccessRules::Stored(const Path& path) const { return storage_.Get(path).value_or(Document()).json; }

int AccessRules::StoredCount(const Path& path) const { return Snapshot{.json = Stored(path)}.AsInt().value_or(0); }

bool AccessRules::IsSignedByPlayer(const std::string& json) const {
  const auto text = Snapshot{.json = json}.AsText();
  const auto nick = Snapshot{.json = Stored({"users", userId_})}.Field("nick").AsText();
  if (!text || !nick) return false;
  return text->starts_with("<n>" + *nick + "</n>") ||
         (text->starts_with("<dev>" + *nick + "</dev>") && Is(Role::Developer));
}

bool AccessRules::IsOldestOfFullChat(const Path& message) const {
  return StoredCount({"radio", "chats", message[1], message[2]}) == kFullChat &&
         storage_.List(Parent(message), {.first = 1}).front().key == message.back();
}

bool AccessRules::MayDeleteChat(const std::string& language, const std::string& chat) const {
  const auto online = storage_.List({"radio", language, chat, "online"}, {.first = 2});
  return std::ranges::all_of(online, [this](const Snapshot& entry) { return entry.key == userId_; }) ||
         Is(Role::Operator);
}

}  // namespace dunmere::db
