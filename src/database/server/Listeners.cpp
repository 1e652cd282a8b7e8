/*
 * Keeps each listener in a map ordered by path, and for each connection the iterators into it, so
 * that removal needs no search by path. A multimap's iterators stay valid while other entries come
 * and go.
 */
#include "database/server/Listeners.h"

#include "database/protocol/Limits.h"

namespace dunmere::db {

bool Listeners::Add(ConnectionId connection, const Request& request) {
  auto& own = byConnection_[connection];
  if (own.size() >= kMaxListeners || own.contains(request.id)) return false;
  own[request.id] = byPath_.emplace(request.path, Listener{connection, request.id, request.op});
  return true;
}

void Listeners::Remove(ConnectionId connection, RequestId id) {
  if (const auto entry = byConnection_[connection].extract(id)) byPath_.erase(entry.mapped());
}

void Listeners::RemoveAll(ConnectionId connection) {
  for (const auto& [id, entry] : byConnection_[connection]) byPath_.erase(entry);
  byConnection_.erase(connection);
}

void Listeners::Announce(const Path& path, const std::string& json, std::vector<Outgoing>& output) const {
  const auto tell = [&](const Listener& listener, const std::string& key) {
    output.push_back({listener.connection, {.id = listener.id, .snapshot = {key, json}, .isEvent = true}});
  };
  // A path sorts directly before everything below it, so one run covers the node and its
  // descendants; removing a chat thus reaches whoever listens to a value inside it.
  for (auto entry = byPath_.lower_bound(path); entry != byPath_.end() && IsWithin(entry->first, path); ++entry) {
    if (entry->second.op == Op::ListenToValue) tell(entry->second, entry->first.back());
  }
  // Listeners to children hear of additions, not of removals.
  if (json.empty()) return;
  for (auto [entry, end] = byPath_.equal_range(Parent(path)); entry != end; ++entry) {
    if (entry->second.op == Op::ListenToChildren) tell(entry->second, path.back());
  }
}

}  // namespace dunmere::db
