/*
 * Wraps one SQLite connection and its prepared statements, turning failed status codes into
 * exceptions. Preparing a statement yields a run that binds parameters in order, steps through the
 * rows and leaves the statement ready for reuse. The connection is opened without SQLite's own
 * mutex, so two threads must not use it at once.
 */
#include "database/server/Sqlite.h"

#include <sqlite3.h>

#include "database/server/Storage.h"

namespace dunmere::db {
namespace {

/// How long to wait for another process, such as an operator's command, to finish its transaction.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

// SQLite refuses to close a connection that still has statements. They are declared after the
// handle in the class, so they are finalized before it closes.
void Sqlite::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }
void Sqlite::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Sqlite::Sqlite(const std::filesystem::path& file) : file_(file) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check, since SQLite usually gives a handle even when opening fails: the check
  // reads its message, and the throw then closes it.
  handle_.reset(handle);
  Check(status);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

void Sqlite::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  throw StorageError(file_.string() + ": " + sqlite3_errmsg(handle_.get()));
}

void Sqlite::Execute(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

std::int64_t Sqlite::Changes() const { return sqlite3_total_changes64(handle_.get()); }

Sqlite::Journal Sqlite::Checkpoint() {
  Journal journal;
  const int status =
      sqlite3_wal_checkpoint_v2(handle_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &journal.pages, &journal.copied);
  if (status == SQLITE_BUSY) return {};
  Check(status);
  return journal;
}

void Sqlite::OnCommit(std::function<void(int pages)> committed) {
  committed_ = std::move(committed);
  sqlite3_wal_hook(
      handle_.get(),
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Sqlite*>(self)->committed_(pages);
        return SQLITE_OK;
      },
      this);
}

// The status is ignored: SQLite may have rolled back by itself after an error, and throwing here
// would replace the exception that the caller is handling.
void Sqlite::RollBack() { sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

Sqlite::Run Sqlite::Prepare(const char* sql) {
  // A failed preparation leaves an empty entry, so the next call tries again. Two runs of the same
  // literal share one statement and must not overlap.
  auto& statement = statements_[sql];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v3(handle_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
    statement.reset(prepared);
  }
  return {*this, statement.get()};
}

// Resetting ends the statement's read, and clearing drops the pointers to the caller's texts,
// which were bound without a copy.
Sqlite::Run::~Run() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

Sqlite::Run& Sqlite::Run::Bind(const std::string& text) {
  file_.Check(sqlite3_bind_text64(statement_, ++bound_, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  return *this;
}

Sqlite::Run& Sqlite::Run::Bind(const SortValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return Bind(*text);
  const auto* number = std::get_if<double>(&value);
  ++bound_;
  file_.Check(number ? sqlite3_bind_double(statement_, bound_, *number) : sqlite3_bind_null(statement_, bound_));
  return *this;
}

Sqlite::Run& Sqlite::Run::Bind(int number) {
  file_.Check(sqlite3_bind_int(statement_, ++bound_, number));
  return *this;
}

Sqlite::Run& Sqlite::Run::Bind(std::int64_t number) {
  file_.Check(sqlite3_bind_int64(statement_, ++bound_, number));
  return *this;
}

Sqlite::Run& Sqlite::Run::Bind(Highest) {
  // SQLite sorts blobs after numbers and texts, so even this one-byte blob is above them all.
  file_.Check(sqlite3_bind_zeroblob(statement_, ++bound_, 1));
  return *this;
}

bool Sqlite::Run::Step() {
  const int status = sqlite3_step(statement_);
  file_.Check(status);
  return status == SQLITE_ROW;
}

std::int64_t Sqlite::Run::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view Sqlite::Run::Text(int column) const {
  // The view points into SQLite's memory and is valid until the next step or the end of the run.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

}  // namespace dunmere::db
