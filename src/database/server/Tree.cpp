/*
 * Maps paths onto stored documents and answers reads and commits on them. `Locate` splits a path
 * into a document's node and the fields within it, and `AccessRules` decides on that place before
 * a player's read or write goes through. A commit first compares the values that the player
 * expects, then judges all its writes, and only then stores them. Nothing here opens a
 * transaction, so a caller who needs these steps to hold together runs them inside
 * `Storage::Transact`.
 */
#include "database/server/Tree.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/Json.h"
#include "database/protocol/Limits.h"
#include "database/server/AccessRules.h"

namespace dunmere::db {
namespace {

/// For a list that is read whole.
constexpr int kMaxChildren = 5000;
constexpr std::size_t kMaxFieldBytes = kKiB;

Reply Refusal(Error error) { return {.error = error}; }

// Compares by value when the texts differ, so `{"a":1,"b":2}` matches `{"b":2, "a":1}`. Empty text
// means that nothing is there, and matches only empty text.
bool IsSameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  return !a.empty() && !b.empty() &&
         nlohmann::json::parse(a, nullptr, false) == nlohmann::json::parse(b, nullptr, false);
}

SortValue RankOf(const std::string& json, const std::string& field) {
  if (field.empty()) return {};
  const Snapshot value = Snapshot{.json = json}.Field(field);
  if (const auto number = value.AsNumber()) return *number;
  if (auto text = value.AsText()) return std::move(*text);
  return {};
}

}  // namespace

Reply Tree::Read(const std::string& userId, const Path& path, const Query& query) {
  const auto place = Locate(path);
  if (!place || !AccessRules(storage_, userId).MayRead(*place, query)) return Refusal(Error::PermissionDenied);

  Snapshot snapshot{path.back()};
  if (place->IsDocument()) {
    snapshot.json = storage_.Get(place->node).value_or(Document()).json;
    for (const std::string& field : place->fields) snapshot = snapshot.Field(field);
    return {.snapshot = std::move(snapshot)};
  }

  // Any other order would mean reading the whole list.
  if (!query.orderBy.empty() && query.orderBy != place->order) return Refusal(Error::InvalidRequest);
  Query bounded = query;
  // Asks for one child more than allowed: 5000 children pass, while a 5001st shows that the list
  // is too long without reading the rest.
  if (!query.IsLimited()) bounded.first = kMaxChildren + 1;
  snapshot.children = storage_.List(path, bounded);
  if (std::ssize(snapshot.children) > kMaxChildren) return Refusal(Error::TooLarge);
  return {.snapshot = std::move(snapshot)};
}

Reply Tree::Commit(const std::string& userId, const Request& request, const Observer& observer) {
  // Before the rules, so that whoever loses a race learns what happened instead of being refused.
  if (Reply lost = CheckExpected(userId, request.expected); lost.error != Error::None) return lost;

  const AccessRules rules(storage_, userId);
  std::vector<NodeValue> changes;
  for (std::size_t i = 0; i < request.writes.size(); ++i) {
    const NodeValue& write = request.writes[i];
    const auto place = Locate(write.path);
    auto json = place ? DocumentAfter(*place, write.json) : std::nullopt;
    const auto isWithinBounds = i < request.isWithinBounds.size() ? request.isWithinBounds[i] : std::nullopt;
    // No value means that the path or the kind of change is not allowed; an empty one deletes.
    // `json` has a value only if `place` has one.
    if (!json || !(json->empty() ? rules.MayDelete(*place) : rules.MayWrite(*place, *json, isWithinBounds))) {
      return Refusal(Error::PermissionDenied);
    }
    // The rules have judged each write alone, which holds only while no two touch the same document.
    const auto overlaps = [&](const NodeValue& other) {
      // Looks both ways, as either write may lie above the other. Two fields of one profile clash
      // too: both results start from the stored `{"a":1}`, so storing `{"a":1,"b":2}` and then
      // `{"a":1,"c":3}` would lose `b`.
      return IsWithin(other.path, place->node) || IsWithin(place->node, other.path);
    };
    if (std::ranges::any_of(changes, overlaps)) return Refusal(Error::InvalidRequest);
    changes.push_back({place->node, std::move(*json)});
  }
  if (!rules.MayCommitTogether(changes)) return Refusal(Error::PermissionDenied);

  for (const auto& [path, json] : changes) {
    json.empty() ? storage_.Remove(path) : Put(path, json, userId);
    observer(path, json);
  }
  return {};
}

void Tree::JudgeValues(Request& request) {
  if (request.op != Op::Commit) return;
  request.isWithinBounds.clear();
  for (const NodeValue& write : request.writes) {
    // Only a base written whole is judged by its value alone.
    const auto place = Locate(write.path);
    const bool isWholeBase = place && place->kind == NodeKind::Base && place->fields.empty() && !write.json.empty();
    // Adds an entry even where there is no verdict, since `Commit` looks them up by the write's
    // index.
    request.isWithinBounds.push_back(isWholeBase ? std::optional(IsWithinBounds(write.json)) : std::nullopt);
  }
}

Reply Tree::CheckExpected(const std::string& userId, const std::vector<NodeValue>& expected) {
  for (const auto& [path, json] : expected) {
    const auto place = Locate(path);
    if (!place || !place->IsDocument()) return Refusal(Error::PermissionDenied);
    Reply actual = Read(userId, path);
    // The reply keeps the snapshot just read, so whoever lost gets the present value along with
    // the conflict.
    if (actual.error == Error::None && !IsSameValue(actual.snapshot.json, json)) actual.error = Error::Conflict;
    if (actual.error != Error::None) return actual;
  }
  return {};
}

/// Documents are written whole; only a profile can also be changed one field at a time.
std::optional<std::string> Tree::DocumentAfter(const Place& place, const std::string& json) {
  if (place.fields.empty()) return json;
  if (place.kind != NodeKind::Profile || place.fields.size() > 1 || json.size() > kMaxFieldBytes) return std::nullopt;

  Json profile = ParseJson(storage_.Get(place.node).value_or(Document()).json).value_or(Json());
  if (!profile.is_object()) profile = Json::object();
  if (json.empty()) {
    profile.erase(place.fields[0]);
  } else {
    profile[place.fields[0]] = ParseJson(json).value_or(Json());
  }
  // Removing the last field gives empty text, so `Commit` deletes the profile, under the rule for
  // deleting, instead of storing `{}`.
  std::string after = profile.empty() ? "" : DumpJson(profile);
  return after.empty() || IsJson(after) ? std::optional(std::move(after)) : std::nullopt;
}

void Tree::Put(const Path& document, const std::string& json, const std::string& creator) {
  storage_.Put(document, {json, RankOf(json, Locate(document).value().order), creator});
}

void Tree::PutUnchecked(const Path& document, const std::string& json) { Put(document, ReadableJson(json)); }

void Tree::ClearPresence() {
  std::vector<Path> entries;
  storage_.Walk({"radio"}, [&](const Path& path, std::string_view) {
    if (const auto place = Locate(path); place && place->kind == NodeKind::Presence) entries.push_back(path);
  });
  // Waits until the walk has ended, so that the storage does not change during it.
  for (const Path& entry : entries) storage_.Remove(entry);
}

void Tree::Export(std::ostream& out) {
  Path open;
  const char* comma = "";
  out << '{';
  storage_.Walk({}, [&](const Path& path, std::string_view json) {
    // `open` holds the keys of the objects not yet closed. Going from a/b/c to a/d closes `b`,
    // puts the comma and writes `d` into `a`. The walk must keep each branch together, or a key
    // would be opened twice.
    for (; !IsWithin(path, open); open.pop_back()) out << '}';
    out << std::exchange(comma, ",\n");
    while (open.size() + 1 < path.size()) {
      open.push_back(path[open.size()]);
      out << QuoteJson(open.back()) << ":{";
    }
    out << QuoteJson(path.back()) << ':' << json;
  });
  out << std::string(open.size(), '}') << "}\n";
}

}  // namespace dunmere::db
