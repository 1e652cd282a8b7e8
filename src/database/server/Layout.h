#pragma once

#include <optional>
#include <string>

#include "database/protocol/Path.h"

namespace dunmere::db {

enum class NodeKind {
  Version,
  Base,
  Profile,  ///< In "users" and in "rtngs".
  Lot,
  ChatCounter,
  ListenerCount,
  Presence,
  Message,

  ProfileList,
  LotList,
  ChatList,
  PresenceList,
  MessageList,

  Chat,
};

/// What a path leads to.
struct Place {
  NodeKind kind;
  Path node;          ///< The document, list or chat.
  Path fields;        ///< The rest of the way, inside a document.
  std::string order;  ///< The field by which the list, or the document's list, can be queried.

  bool IsDocument() const { return kind < NodeKind::ProfileList; }
};

/// Nothing for a path that the game has no use for.
std::optional<Place> Locate(const Path& path);

}  // namespace dunmere::db
