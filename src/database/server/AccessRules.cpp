#include "database/server/AccessRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "database/client/PushKeys.h"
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

/// How far ahead of the server's clock a new lot's key may be.
constexpr std::chrono::minutes kPushKeySlack{5};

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

Fields Parse(const std::string& json) { return Fields::parse(json, nullptr, false); }

/// Counts the elements of each list that a JSON document reaches through objects alone, by the keys on the way
/// joined with "/", down to `kDeepest`. The document has been checked already, so one quick pass that looks only at
/// quotes, brackets and commas will do: every save goes through it.
class ListSizes {
 public:
  explicit ListSizes(std::string_view json) : json_(json) {
    struct Level {
      bool isList = false;
      std::string path;  ///< Of a list.
      int count = 0;
    };
    std::vector<Level> levels;
    std::string key;
    bool expectsKey = false;  ///< In an object, before a key.
    for (std::size_t at = Next(0, kMark); at < json.size(); at = Next(at + 1, kMark)) {
      const char c = json[at];
      const bool isInList = !levels.empty() && levels.back().isList;
      if (c == '"') {
        const std::size_t start = at + 1;
        at = StringEnd(at);
        if (expectsKey) key.assign(json.substr(start, at - start));
        expectsKey = false;
      } else if ((c == '{' || c == '[') && (isInList || std::ssize(levels) > kDeepest)) {
        // Only a list's commas matter, not what its elements hold.
        at = NestedEnd(at);
      } else if (c == '{' || c == '[') {
        Level next{.isList = c == '['};
        if (next.isList && !levels.empty()) next.path = levels.back().path + "/" + key;
        if (!next.isList) next.path = levels.empty() ? "" : levels.back().path + "/" + key;
        // Anything but the end is a first element.
        if (next.isList && json[Next(at + 1, kAny)] != ']') next.count = 1;
        expectsKey = !next.isList;
        levels.push_back(std::move(next));
      } else if (c == '}' || c == ']') {
        if (levels.empty()) break;
        if (levels.back().isList && levels.size() > 1) sizes_[levels.back().path] = levels.back().count;
        levels.pop_back();
        expectsKey = false;
      } else if (c == ',') {
        isInList ? void(++levels.back().count) : void(expectsKey = true);
      }
    }
  }

  int Of(const std::string& path) const {
    const auto found = sizes_.find(path);
    return found == sizes_.end() ? 0 : found->second;
  }

 private:
  static constexpr int kDeepest = 2;  ///< As in "/cards/pack".

  // The kinds of character that the pass looks for.
  static constexpr std::uint8_t kMark = 1;   ///< A quote, bracket or comma.
  static constexpr std::uint8_t kQuote = 2;  ///< The end of a text, or an escape in it.
  static constexpr std::uint8_t kNest = 4;   ///< A quote or a bracket.
  static constexpr std::uint8_t kAny = 8;    ///< Anything but space.

  static constexpr std::array<std::uint8_t, 256> kKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    const auto mark = [&](std::string_view characters, std::uint8_t kind) {
      for (const char c : characters) kinds[static_cast<unsigned char>(c)] |= kind;
    };
    mark("\"{}[],", kMark);
    mark("\"\\", kQuote);
    mark("\"{}[]", kNest);
    for (int c = 0; c < 256; ++c) {
      if (std::string_view(" \t\r\n").find(static_cast<char>(c)) == std::string_view::npos) kinds[c] |= kAny;
    }
    return kinds;
  }();

  /// Where the next character of a kind is, from `at` on.
  std::size_t Next(std::size_t at, std::uint8_t kind) const {
    while (at < json_.size() && (kKinds[static_cast<unsigned char>(json_[at])] & kind) == 0) ++at;
    return at;
  }

  /// Of the text that begins at `at`.
  std::size_t StringEnd(std::size_t at) const {
    for (at = Next(at + 1, kQuote); at < json_.size() && json_[at] == '\\';) at = Next(at + 2, kQuote);
    return at;
  }

  /// Of the list or object that begins at `at`.
  std::size_t NestedEnd(std::size_t at) const {
    for (int depth = 0; at < json_.size(); at = Next(at + 1, kNest)) {
      const char c = json_[at];
      if (c == '"') {
        at = StringEnd(at);
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (--depth == 0) {
        return at;
      }
    }
    return at;
  }

  std::string_view json_;
  std::map<std::string, int> sizes_;
};

bool Writes(const std::vector<NodeValue>& changes, const Path& path) {
  return std::ranges::any_of(changes, [&](const NodeValue& change) { return change.path == path; });
}

/// Whether the commit adds a message to the chat, or else takes one away.
bool ChangesMessages(const std::vector<NodeValue>& changes, const std::string& language, const std::string& chat,
                     bool isAdded) {
  return std::ranges::any_of(changes, [&](const NodeValue& change) {
    const Path& path = change.path;
    return path.size() == 5 && path[0] == "radio" && path[1] == language && path[2] == chat && path[3] == "msgs" &&
           change.json.empty() != isAdded;
  });
}

}  // namespace

bool IsWithinBounds(const std::string& base) {
  const ListSizes sizes(base);
  return sizes.Of("/ppl") <= kMaxBaseSurvivors && sizes.Of("/guns") <= kMaxBaseGuns &&
         sizes.Of("/zmbs") <= kMaxBaseZombies && sizes.Of("/fncs") <= kMaxBaseFences &&
         sizes.Of("/cards/pack") + sizes.Of("/cards/free") <= kMaxBaseCards && sizes.Of("/wnt") <= kMaxBaseOrders &&
         sizes.Of("/mrkt") <= kMaxBaseLotKeys && sizes.Of("/gl7z") <= kMaxBaseCarriers &&
         sizes.Of("/trdr/guns") <= kMaxTraderGoods && sizes.Of("/trdr/cards") <= kMaxTraderGoods;
}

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

bool AccessRules::MayWrite(const Place& place, const std::string& json, std::optional<bool> isWithinBounds) const {
  // Not `value_or`, which would count the lists again whether or not they have been judged.
  if (place.kind == Base) return IsOwn(place) && (isWithinBounds ? *isWithinBounds : IsWithinBounds(json));
  if (json.size() > kMaxListedBytes) return false;

  const std::optional<int> count = Snapshot{.json = json}.AsInt();
  switch (place.kind) {
    case Profile:
    case Presence: return IsOwn(place);
    case Lot: {
      const std::string before = Stored(place.node);
      return before.empty() ? IsNewLot(place, json) : IsPurchase(Parse(before), Parse(json));
    }
    case ChatCounter: return count == StoredCount(place.node) + 1 && *count <= kFullChat;
    case ListenerCount:
      // A missing count is 0, so that joining a chat which has just ended opens it again.
      if (Stored(place.node).empty() && count == 0) return true;
      return count >= 0 && std::abs(*count - StoredCount(place.node)) == 1;
    case Message: return Stored(place.node).empty() && IsSignedByPlayer(json) && HasRoomFor(json);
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

bool AccessRules::MayCommitTogether(const std::vector<NodeValue>& changes) const {
  for (const auto& [path, json] : changes) {
    const NodeKind kind = Locate(path).value().kind;
    if (kind == ChatCounter && !json.empty()) {
      // Each message moves the counter, and nothing else does.
      if (!ChangesMessages(changes, path[2], path[3], true)) return false;
    } else if (kind == Message && (!json.empty() || storage_.Get(path))) {
      const std::string& language = path[1];
      const std::string& chat = path[2];
      const Path counter{"radio", "chats", language, chat};
      if (json.empty() && Is(Role::Operator)) continue;
      if (!IsPresent(language, chat, changes)) return false;
      // A post moves the counter, or takes the oldest away from a full chat; that is the only reason to take one.
      const bool isPost = !json.empty();
      const bool makesRoom = StoredCount(counter) == kFullChat && ChangesMessages(changes, language, chat, !isPost);
      if (!makesRoom && !(isPost && Writes(changes, counter))) return false;
    }
  }
  return true;
}

bool AccessRules::IsNewLot(const Place& place, const std::string& json) const {
  // A key from the future would hold the first page of the market for as long as it lasts.
  const auto made = PushKeys::TimeOf(place.node.back());
  const auto latest = std::chrono::floor<std::chrono::milliseconds>(now_.time_since_epoch() + kPushKeySlack);
  return made && *made <= latest && IsLot(Parse(json), kOpen) &&
         storage_.CountCreated(Parent(place.node), userId_) < kMaxOpenLots && HasRoomFor(json);
}

bool AccessRules::HasRoomFor(const std::string& json) const {
  return storage_.BytesCreated(userId_) + json.size() <= kMaxStoredBytes;
}

bool AccessRules::IsPresent(const std::string& language, const std::string& chat,
                            const std::vector<NodeValue>& changes) const {
  const Path presence{"radio", language, chat, "online", userId_};
  return storage_.Get(presence) || std::ranges::any_of(changes, [&](const NodeValue& change) {
           return change.path == presence && !change.json.empty();
         });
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
