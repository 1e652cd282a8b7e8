// When the server answers, measured against when its storage syncs: never a write before, and a read only when
// everything that it could see has been synced.
#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Calls.h"
#include "database/server/SqliteStorage.h"
#include "support/TempFolder.h"

namespace dunmere::db {
namespace {

/// A file whose syncs can be held back, as those of a slow disk are.
class HeldStorage final : public Storage {
 public:
  explicit HeldStorage(const std::filesystem::path& file) : file_(OrFatal(OpenSqliteStorage(file))) {}

  void Hold() {
    const std::lock_guard lock(mutex_);
    isHeld_ = true;
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    isHeld_ = false;
    changed_.notify_all();
  }
  /// Until a sync waits to be released.
  void AwaitHeldSync() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return isWaiting_; });
  }

  bool Transact(const std::function<void()>& work) override { return file_->Transact(work); }
  void Sync() override {
    std::unique_lock lock(mutex_);
    isWaiting_ = isHeld_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !isHeld_; });
    isWaiting_ = false;
    lock.unlock();
    file_->Sync();
  }
  std::optional<Document> Get(const Path& path) override { return file_->Get(path); }
  void Put(const Path& path, const Document& document) override { file_->Put(path, document); }
  void Remove(const Path& path) override { file_->Remove(path); }
  std::vector<Snapshot> List(const Path& list, const Query& query) override { return file_->List(list, query); }
  void Walk(const Path& root, const std::function<void(const Path&, std::string_view)>& visit) override {
    file_->Walk(root, visit);
  }
  int CountCreated(const Path& list, const std::string& creator) override { return file_->CountCreated(list, creator); }
  std::size_t BytesCreated(const std::string& creator) override { return file_->BytesCreated(creator); }
  Guesses FindGuesses(const std::string& address, const std::string& userId) override {
    return file_->FindGuesses(address, userId);
  }
  void PutGuesses(const std::string& address, const std::string& userId, const Guesses& guesses) override {
    file_->PutGuesses(address, userId, guesses);
  }
  std::optional<Account> FindAccount(const std::string& email) override { return file_->FindAccount(email); }
  void AddAccount(const Account& account) override { file_->AddAccount(account); }
  bool HasRole(const std::string& userId, Role role) override { return file_->HasRole(userId, role); }
  void SetRole(const std::string& userId, Role role, bool isGranted) override {
    file_->SetRole(userId, role, isGranted);
  }

 private:
  std::unique_ptr<Storage> file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool isHeld_ = false;
  bool isWaiting_ = false;
};

/// Polls until the reply has come or `patience` has passed.
bool IsAnswered(Client& client, const std::optional<Reply>& reply, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!reply && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return reply.has_value();
}

TEST(ServerSyncTest, ReadsDoNotWaitForASyncUnlessTheyCouldSeeWhatItHolds) {
  const TempFolder folder;
  auto owned = std::make_unique<HeldStorage>(folder / "server.db");
  HeldStorage& storage = *owned;
  const auto server = OrFatal(Server::Start({.passwordCost = kNoPasswordCost}, std::move(owned)));
  // The server cannot stop while a sync is held.
  const std::shared_ptr<void> release(nullptr, [&](void*) { storage.Release(); });
  Player writer(server->ListeningOn(), "ann");
  Player reader(server->ListeningOn(), "bob");
  const Path base{"kvmr", writer.UserId()};
  ASSERT_EQ(Ask(writer, Write(base, R"({"day":1})")).error, Error::None);

  storage.Hold();
  std::optional<Reply> read;
  reader.Send(Read(base), [&](const Reply& reply) { read = reply; });
  ASSERT_TRUE(IsAnswered(reader, read, std::chrono::seconds(5))) << "a read waited for a sync it did not need";
  EXPECT_EQ(read->snapshot.json, R"({"day":1})");

  std::optional<Reply> saved;
  writer.Send(Write(base, R"({"day":2})"), [&](const Reply& reply) { saved = reply; });
  read.reset();
  // Sent once the write has been made: it would see day 2, which the disk may not hold yet.
  storage.AwaitHeldSync();
  reader.Send(Read(base), [&](const Reply& reply) { read = reply; });
  EXPECT_FALSE(IsAnswered(writer, saved, std::chrono::milliseconds(300))) << "acknowledged before it was synced";
  EXPECT_FALSE(IsAnswered(reader, read, std::chrono::milliseconds(100))) << "showed what was not synced";

  storage.Release();
  ASSERT_TRUE(IsAnswered(writer, saved, std::chrono::seconds(5)));
  EXPECT_EQ(saved->error, Error::None);
  ASSERT_TRUE(IsAnswered(reader, read, std::chrono::seconds(5)));
  EXPECT_EQ(read->snapshot.json, R"({"day":2})");
}

// The journal is copied into the file beside the transactions, which never pause for it. Saves come one after another,
// as they do in a busy server, and the journal must still start afresh rather than grow with every save.
TEST(StorageJournalTest, StaysNearItsBoundWhileSavesGoOnAndLosesNothing) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "server.db";
  constexpr int kPages = 16;
  constexpr int kSaves = 300;
  const std::string value = '"' + std::string(8000, 'x') + '"';
  const auto key = [](int save) { return Path{"kvmr", "player" + std::to_string(save)}; };
  std::uintmax_t mostJournal = 0;
  {
    const auto storage = OrFatal(OpenSqliteStorage(file, kPages));
    for (int save = 0; save < kSaves; ++save) {
      storage->Transact([&] { storage->Put(key(save), {.json = value}); });
      storage->Sync();
      mostJournal = std::max(mostJournal, std::filesystem::file_size(file.string() + "-wal"));
    }
  }
  // Each save adds three pages or so; had the journal never started afresh, it would hold about 900.
  EXPECT_LT(mostJournal, 10 * kPages * 4096u);
  const auto reopened = OrFatal(OpenSqliteStorage(file, kPages));
  for (int save = 0; save < kSaves; ++save) {
    const auto document = reopened->Get(key(save));
    ASSERT_TRUE(document) << save;
    EXPECT_EQ(document->json, value) << save;
  }
}

}  // namespace
}  // namespace dunmere::db
