#include "database/server/SqliteStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>

#include "core/Log.h"
#include "database/protocol/ThreadName.h"
#include "database/server/Sqlite.h"

namespace dunmere::db {
namespace {

// A commit only appends to the journal, and `Sync` syncs it, so that the next transaction need not wait for the disk.
// A checkpoint syncs what it copies, as it always does; `Checkpoints` runs them. `rank` has no type, so that a text
// such as "0.37" stays a text. `json` comes last, so that the other columns can be read without its overflow pages.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA journal_size_limit = 67108864;
  PRAGMA cache_size = -32768;
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS documents (
    list TEXT NOT NULL, key TEXT NOT NULL, rank, creator TEXT NOT NULL, json TEXT NOT NULL, UNIQUE (list, key));
  CREATE INDEX IF NOT EXISTS documents_by_rank ON documents (list, rank, key) WHERE rank IS NOT NULL;
  CREATE TABLE IF NOT EXISTS accounts (
    email TEXT PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS roles (user_id TEXT NOT NULL, role TEXT NOT NULL, PRIMARY KEY (user_id, role));
  CREATE INDEX IF NOT EXISTS documents_by_creator ON documents (creator, list) WHERE creator != '';
  CREATE TABLE IF NOT EXISTS guesses (
    address TEXT NOT NULL, user_id TEXT NOT NULL, count INTEGER NOT NULL, blocked_until INTEGER NOT NULL,
    PRIMARY KEY (address, user_id));
  COMMIT;
)";

constexpr const char* kFirstByKey =
    "SELECT key, json FROM documents WHERE list = ? AND key >= ? AND key <= ? ORDER BY key LIMIT ?";
constexpr const char* kLastByKey =
    "SELECT key, json FROM documents WHERE list = ? AND key >= ? AND key <= ? ORDER BY key DESC LIMIT ?";
constexpr const char* kFirstByRank =
    "SELECT key, json FROM documents WHERE list = ? AND rank >= ? AND (rank, key) <= (?, ?) "
    "ORDER BY rank, key LIMIT ?";
constexpr const char* kLastByRank =
    "SELECT key, json FROM documents WHERE list = ? AND rank >= ? AND (rank, key) <= (?, ?) "
    "ORDER BY rank DESC, key DESC LIMIT ?";
constexpr int kNoLimit = -1;

/// Sorts just below the space, the lowest character of a segment, so that a branch is one range of list names.
constexpr char kSeparator = '\x1f';

std::string ListName(const Path& list) { return fmt::to_string(fmt::join(list, std::string_view(&kSeparator, 1))); }

Path ParseListName(std::string_view name) {
  Path path;
  std::istringstream stream{std::string(name)};
  for (std::string segment; std::getline(stream, segment, kSeparator);) path.push_back(segment);
  return path;
}

std::string RoleName(Role role) { return role == Role::Operator ? "operator" : "developer"; }

bool IsSet(const SortValue& value) { return !std::holds_alternative<std::monostate>(value); }

/// Copies the journal into the database file on a thread and a connection of its own, so that no commit waits for
/// the copy or for the sync of the file that follows it. Once the journal holds `pages`, the thread copies what it
/// holds while transactions go on; the commit after that copies the little that they added, so that the journal is
/// all in the file and the next transaction writes it afresh from its start. The journal stays near that size.
class Checkpoints {
 public:
  Checkpoints(const std::filesystem::path& file, int pages) : copier_(file), pages_(pages) {
    thread_ = std::thread([this] {
      NameThisThread("db-checkpoint");
      Copy();
    });
  }
  Checkpoints(const Checkpoints&) = delete;
  ~Checkpoints() {
    {
      const std::lock_guard lock(mutex_);
      isStopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  /// On the writer's thread, after each commit that wrote to the journal, with the pages that it holds. True once the
  /// writer has copied the rest, so that the next commit starts the journal afresh.
  bool Committed(Sqlite& writer, int pages) {
    if (pages < pages_) return false;
    {
      const std::lock_guard lock(mutex_);
      if (state_ == State::Idle) {
        state_ = State::Copying;
        changed_.notify_all();
      }
      if (state_ != State::Copied) return false;
      state_ = State::Idle;
    }
    // Whatever fails here, the journal still holds it all, and the commit has been made.
    try {
      writer.Checkpoint();
    } catch (const StorageError& error) {
      Log("Checkpoint failed: {}", error.what());
    }
    return true;
  }

 private:
  enum class State { Idle, Copying, Copied };

  void Copy() {
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return isStopping_ || state_ == State::Copying; });
        if (isStopping_) return;
      }
      try {
        copier_.Checkpoint();
      } catch (const StorageError& error) {
        Log("Checkpoint failed: {}", error.what());
      }
      const std::lock_guard lock(mutex_);
      state_ = State::Copied;
    }
  }

  Sqlite copier_;
  const int pages_;
  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Idle;
  bool isStopping_ = false;
  std::thread thread_;
};

class SqliteStorage final : public Storage {
 public:
  using Clock = std::chrono::system_clock;

  SqliteStorage(const std::filesystem::path& file, int checkpointPages)
      : file_(file), journal_(file == kInMemory ? "" : file.string() + "-wal"), folder_(file.parent_path()) {
    file_.Execute(kSchema);
    if (journal_.empty()) return;
    checkpoints_ = std::make_unique<Checkpoints>(file, checkpointPages);
    file_.OnCommit([this](int pages) { journalPages_ = pages; });
  }

  void Sync() override {
    if (journal_.empty()) return;
    const int journal = open(journal_.c_str(), O_RDONLY | O_CLOEXEC);
    if (journal < 0) {
      if (errno == ENOENT) return;  // Nothing has been written since the file was opened.
      throw StorageError(fmt::format("{}: {}", journal_, std::strerror(errno)));
    }
    const bool isSynced = fdatasync(journal) == 0;
    const int error = errno;
    close(journal);
    if (!isSynced) throw StorageError(fmt::format("{} cannot be synced: {}", journal_, std::strerror(error)));
    // A new journal is only found again after a crash once its name is on the disk too.
    if (!isJournalNamed_) isJournalNamed_ = SyncFolder();
  }

  bool Transact(const std::function<void()>& work) override {
    const std::int64_t before = file_.Changes();
    file_.Prepare("BEGIN IMMEDIATE").Step();
    try {
      work();
      file_.Prepare("COMMIT").Step();
    } catch (...) {
      file_.RollBack();
      throw;
    }
    const bool hasChanged = file_.Changes() != before;
    // A transaction that only read adds nothing to the journal, and the count of its pages is as the last write left
    // it: it would start a copy after every read once the journal had been full.
    if (checkpoints_ && hasChanged && checkpoints_->Committed(file_, journalPages_)) journalPages_ = 0;
    return hasChanged;
  }

  std::optional<Document> Get(const Path& path) override {
    const std::string list = ListName(Parent(path));
    auto run = file_.Prepare("SELECT json, creator FROM documents WHERE list = ? AND key = ?");
    if (!run.Bind(list).Bind(path.back()).Step()) return std::nullopt;
    return Document{.json = std::string(run.Text(0)), .creator = std::string(run.Text(1))};
  }

  void Put(const Path& path, const Document& document) override {
    file_
        .Prepare(
            "INSERT INTO documents (list, key, rank, creator, json) VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT (list, key) DO UPDATE SET rank = excluded.rank, json = excluded.json")
        .Bind(ListName(Parent(path)))
        .Bind(path.back())
        .Bind(document.rank)
        .Bind(document.creator)
        .Bind(document.json)
        .Step();
  }

  void Remove(const Path& path) override {
    const std::string list = ListName(Parent(path));
    const std::string branch = ListName(path);
    file_.Prepare("DELETE FROM documents WHERE list = ? AND key = ?").Bind(list).Bind(path.back()).Step();
    file_.Prepare("DELETE FROM documents WHERE list >= ? AND list < ?").Bind(branch).Bind(branch + ' ').Step();
  }

  std::vector<Snapshot> List(const Path& list, const Query& query) override {
    const bool isByKey = query.orderBy.empty();
    const bool isFromEnd = query.last > 0;
    const std::string name = ListName(list);
    const SortValue lowest = isByKey ? SortValue("") : SortValue(std::numeric_limits<double>::lowest());

    auto run =
        file_.Prepare(isByKey ? (isFromEnd ? kLastByKey : kFirstByKey) : (isFromEnd ? kLastByRank : kFirstByRank));
    run.Bind(name).Bind(IsSet(query.start) ? query.start : lowest);
    IsSet(query.end) ? run.Bind(query.end) : run.Bind(Sqlite::Highest{});
    if (!isByKey) query.endKey.empty() ? run.Bind(Sqlite::Highest{}) : run.Bind(query.endKey);
    run.Bind(query.IsLimited() ? std::max(query.first, query.last) : kNoLimit);

    std::vector<Snapshot> children;
    while (run.Step()) children.push_back({std::string(run.Text(0)), std::string(run.Text(1))});
    if (isFromEnd) std::ranges::reverse(children);
    return children;
  }

  void Walk(const Path& root, const std::function<void(const Path&, std::string_view)>& visit) override {
    const std::string from = ListName(root);
    const std::string to = from + ' ';
    auto run = file_.Prepare("SELECT list, key, json FROM documents WHERE list >= ? AND list < ? ORDER BY list, key");
    run.Bind(from);
    root.empty() ? run.Bind(Sqlite::Highest{}) : run.Bind(to);
    while (run.Step()) visit(Child(ParseListName(run.Text(0)), std::string(run.Text(1))), run.Text(2));
  }

  int CountCreated(const Path& list, const std::string& creator) override {
    auto run = file_.Prepare("SELECT COUNT(*) FROM documents WHERE creator = ? AND list = ?");
    run.Bind(creator).Bind(ListName(list)).Step();
    return run.Integer(0);
  }

  std::size_t BytesCreated(const std::string& creator) override {
    auto run = file_.Prepare("SELECT TOTAL(LENGTH(CAST(json AS BLOB))) FROM documents WHERE creator = ?");
    run.Bind(creator).Step();
    return static_cast<std::size_t>(run.Integer(0));
  }

  Guesses FindGuesses(const std::string& address, const std::string& userId) override {
    auto run = file_.Prepare("SELECT count, blocked_until FROM guesses WHERE address = ? AND user_id = ?");
    if (!run.Bind(address).Bind(userId).Step()) return {};
    return {static_cast<int>(run.Integer(0)), Clock::time_point(std::chrono::milliseconds(run.Integer(1)))};
  }

  void PutGuesses(const std::string& address, const std::string& userId, const Guesses& guesses) override {
    if (guesses.count == 0) {
      file_.Prepare("DELETE FROM guesses WHERE address = ? AND user_id = ?").Bind(address).Bind(userId).Step();
      return;
    }
    const auto until = std::chrono::floor<std::chrono::milliseconds>(guesses.blockedUntil.time_since_epoch());
    file_.Prepare("INSERT OR REPLACE INTO guesses (address, user_id, count, blocked_until) VALUES (?, ?, ?, ?)")
        .Bind(address)
        .Bind(userId)
        .Bind(guesses.count)
        .Bind(until.count())
        .Step();
  }

  bool SyncFolder() const {
    const int folder = open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool isSynced = fsync(folder) == 0;
    close(folder);
    return isSynced;
  }

  std::optional<Account> FindAccount(const std::string& email) override {
    auto run = file_.Prepare("SELECT user_id, password_hash FROM accounts WHERE email = ?");
    if (!run.Bind(email).Step()) return std::nullopt;
    return Account{std::string(run.Text(0)), email, std::string(run.Text(1))};
  }

  void AddAccount(const Account& account) override {
    auto run = file_.Prepare("INSERT INTO accounts (email, user_id, password_hash) VALUES (?, ?, ?)");
    run.Bind(account.email).Bind(account.userId).Bind(account.passwordHash).Step();
  }

  bool HasRole(const std::string& userId, Role role) override {
    return file_.Prepare("SELECT 1 FROM roles WHERE user_id = ? AND role = ?").Bind(userId).Bind(RoleName(role)).Step();
  }

  void SetRole(const std::string& userId, Role role, bool isGranted) override {
    const char* sql = isGranted ? "INSERT OR IGNORE INTO roles (user_id, role) VALUES (?, ?)"
                                : "DELETE FROM roles WHERE user_id = ? AND role = ?";
    file_.Prepare(sql).Bind(userId).Bind(RoleName(role)).Step();
  }

 private:
  Sqlite file_;
  const std::string journal_;  ///< Empty for a database in memory.
  const std::filesystem::path folder_;
  bool isJournalNamed_ = false;
  std::unique_ptr<Checkpoints> checkpoints_;  ///< Stops before `file_` closes, as the last to close checkpoints.
  int journalPages_ = 0;
};

}  // namespace

Result<std::unique_ptr<Storage>> OpenSqliteStorage(const std::filesystem::path& file, int checkpointPages) try {
  if (file != kInMemory) {
    // Only ever a new file: closing a descriptor of one in use would release this process's locks on it.
    const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) close(created);
  }
  return std::make_unique<SqliteStorage>(file, checkpointPages);
} catch (const StorageError& error) {
  return Failure(error.what());
}

}  // namespace dunmere::db

namespace dunmere::db {

bool IsDamagedDatabase(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  sqlite3* handle = nullptr;
  int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  std::string verdict;
  if (status == SQLITE_OK) {
    status = sqlite3_exec(
        handle, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
          if (values[0]) *static_cast<std::string*>(out) += values[0];
          return 0;
        },
        &verdict, nullptr);
  }
  sqlite3_close(handle);
  return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || (status == SQLITE_OK && verdict != "ok");
}

}  // namespace dunmere::db
