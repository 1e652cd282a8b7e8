#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "database/protocol/Messages.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dunmere::db {

/// An open SQLite file. Failures are thrown as `StorageError`.
class Sqlite {
 public:
  /// Bound as a value that sorts after every number and text.
  struct Highest {};

  /// One run of a statement. The texts bound to it must outlive it.
  class Run {
   public:
    Run(Sqlite& file, sqlite3_stmt* statement) : file_(file), statement_(statement) {}
    Run(const Run&) = delete;
    ~Run();

    /// Each fills the next parameter.
    Run& Bind(const std::string& text);
    Run& Bind(const SortValue& value);
    Run& Bind(int number);
    Run& Bind(std::int64_t number);
    Run& Bind(Highest);

    /// False when there is no further row.
    bool Step();
    std::string_view Text(int column) const;
    std::int64_t Integer(int column) const;

   private:
    Sqlite& file_;
    sqlite3_stmt* statement_;
    int bound_ = 0;
  };

  explicit Sqlite(const std::filesystem::path& file);

  void Execute(const char* sql);
  /// `sql` is a literal: the statement is prepared once, and found again by its address.
  Run Prepare(const char* sql);
  void RollBack();
  /// Rows inserted, updated or deleted since the file was opened.
  std::int64_t Changes() const;

  /// Pages in the journal and how many of them are in the database file too.
  struct Journal {
    int pages = 0;
    int copied = 0;
  };
  /// Copies into the database file what the journal holds and no reader still needs, without waiting for a writer,
  /// and syncs the file. Another process checkpointing at the time makes it copy nothing.
  Journal Checkpoint();
  /// Stops copying the journal at commits, and calls `committed` after each with the pages in the journal.
  void OnCommit(std::function<void(int pages)> committed);

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Check(int status) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> handle_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
  std::function<void(int pages)> committed_;
};

}  // namespace dunmere::db
