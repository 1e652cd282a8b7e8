#pragma once

#include <map>
#include <vector>

#include "database/protocol/Messages.h"
#include "database/protocol/SocketLoop.h"

namespace dunmere::db {

struct Outgoing {
  ConnectionId connection = 0;
  Reply reply;
};

/// Who listens to which node.
class Listeners {
 public:
  /// False when the connection has too many already, or one with this id.
  bool Add(ConnectionId connection, const Request& request);
  void Remove(ConnectionId connection, RequestId id);
  void RemoveAll(ConnectionId connection);

  /// Appends the events for a document that was written, or for a node that was removed (`json` is empty).
  /// The rules let children of a watched list be created only, so each one written is a new one.
  void Announce(const Path& path, const std::string& json, std::vector<Outgoing>& output) const;

 private:
  struct Listener {
    ConnectionId connection;
    RequestId id;
    Op op;
  };
  using ByPath = std::multimap<Path, Listener>;

  ByPath byPath_;
  std::map<ConnectionId, std::map<RequestId, ByPath::iterator>> byConnection_;
};

}  // namespace dunmere::db
