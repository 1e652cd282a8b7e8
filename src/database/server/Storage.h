#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/protocol/Messages.h"

namespace dunmere::db {

/// A node that is stored in one piece: a base, a profile, a lot, a counter, a message.
struct Document {
  std::string json;
  SortValue rank;       ///< Its place in the one order by field that its list offers.
  std::string creator;  ///< Stays as it was when the document is replaced.
};

struct Account {
  std::string userId;
  std::string email;
  std::string passwordHash;
};

enum class Role { Operator, Developer };

/// Wrong passwords given for one account from one address, since the last right one.
struct Guesses {
  int count = 0;
  std::chrono::system_clock::time_point blockedUntil;  ///< Of the wall clock, so that it outlasts a restart.
};

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where documents and accounts are kept. For one thread at a time; any function may throw `StorageError`.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Runs `work` as one transaction. When it returns, the changes are made, and later transactions see them; they are
  /// on the disk after the next `Sync`. When it throws, there are none. Tells whether it changed anything, since one
  /// that did not has nothing to sync.
  virtual bool Transact(const std::function<void()>& work) = 0;
  /// Puts every transaction that has returned on the disk. Unlike all else, it may run on another thread at the same
  /// time as `Transact`, so that one transaction is synced while the next is worked out.
  virtual void Sync() = 0;

  virtual std::optional<Document> Get(const Path& path) = 0;
  virtual void Put(const Path& path, const Document& document) = 0;
  /// Removes the document at the path and all those below it.
  virtual void Remove(const Path& path) = 0;
  /// Orders by rank when the query names a field, and then leaves out the documents that have none.
  virtual std::vector<Snapshot> List(const Path& list, const Query& query) = 0;
  /// Visits every document below a node, those of one branch after one another.
  virtual void Walk(const Path& root, const std::function<void(const Path&, std::string_view json)>& visit) = 0;

  /// How many documents of a list `creator` has made.
  virtual int CountCreated(const Path& list, const std::string& creator) = 0;
  /// The bytes of all the documents that `creator` has made.
  virtual std::size_t BytesCreated(const std::string& creator) = 0;

  virtual Guesses FindGuesses(const std::string& address, const std::string& userId) = 0;
  /// A count of 0 forgets them.
  virtual void PutGuesses(const std::string& address, const std::string& userId, const Guesses& guesses) = 0;

  virtual std::optional<Account> FindAccount(const std::string& email) = 0;
  virtual void AddAccount(const Account& account) = 0;
  virtual bool HasRole(const std::string& userId, Role role) = 0;
  virtual void SetRole(const std::string& userId, Role role, bool isGranted) = 0;
};

}  // namespace dunmere::db
