#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "database/server/Layout.h"
#include "database/server/Storage.h"

namespace dunmere::db {

/// The tree of JSON that players see, laid over the stored documents and guarded by the access rules.
class Tree {
 public:
  /// Told of each node that a commit has written, or removed with all below it (then `json` is empty).
  using Observer = std::function<void(const Path& path, const std::string& json)>;

  explicit Tree(Storage& storage) : storage_(storage) {}

  Reply Read(const std::string& userId, const Path& path, const Query& query = {});
  Reply Commit(const std::string& userId, const Request& request, const Observer& observer);
  /// Judges what a commit's values decide alone, so that another thread can do it ahead of `Commit`.
  static void JudgeValues(Request& request);

  /// Writes what a commit has checked.
  void Put(const Path& document, const std::string& json, const std::string& creator = "");
  /// Writes without asking the rules, and mends what is no readable JSON: for the server's own commands.
  void PutUnchecked(const Path& document, const std::string& json);
  /// Nobody is online in any chat when the server starts, however it ended.
  void ClearPresence();
  /// Writes the whole tree as one JSON object, without holding it in memory.
  void Export(std::ostream& out);

 private:
  Reply CheckExpected(const std::string& userId, const std::vector<NodeValue>& expected);
  std::optional<std::string> DocumentAfter(const Place& place, const std::string& json);

  Storage& storage_;
};

}  // namespace dunmere::db
