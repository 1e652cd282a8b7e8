#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>

#include "core/Files.h"
#include "core/Folders.h"
#include "core/Settings.h"
#include "database/server/Server.h"
#include "database/server/SqliteStorage.h"
#include "support/TempFolder.h"

namespace dunmere {

/// The real server on a loopback port and a file of its own. Only its password hashes are cheap.
class TestServer {
 public:
  explicit TestServer(db::ServerOptions options = {}) : options_(std::move(options)) {
    options_.file = folder_ / "server.db";
    options_.passwordCost = db::kNoPasswordCost;
    Restart();
  }

  const db::Address& Address() const { return options_.address; }

  /// Makes a game or a `CloudClient` with this data folder use the server.
  Settings PointHere(const std::filesystem::path& dataFolder, const std::string& developerId = "") const {
    const auto json =
        fmt::format(R"({{"CloudDatabaseAddress":"{}","DeveloperAccountId":"{}"}})", Address().Url(), developerId);
    OrFatal(WriteFileAtomic(dataFolder / "settings.json", json));
    return OrFatal(Settings::Load(AssetFolder(), dataFolder));
  }

  /// Hashes as a real server does, or cheaply again. Restarts it.
  void SetPasswordCost(db::PasswordCost cost) {
    options_.passwordCost = cost;
    Restart();
  }

  /// Every request fails until `Restart`.
  void Stop() { server_.reset(); }

  /// With the same port and data. A client that has not polled since loses its next request with the old connection.
  void Restart() {
    Stop();
    server_ = OrFatal(db::Server::Start(options_));
    options_.address = server_->ListeningOn();
  }

  /// These go past the access rules: to plant a hostile record, set a version or look at what was saved.
  void Put(const db::Path& document, const std::string& json) { db::Tree(*OpenStorage()).PutUnchecked(document, json); }
  std::string Get(const db::Path& document) { return OpenStorage()->Get(document).value_or(db::Document()).json; }
  std::unique_ptr<db::Storage> OpenStorage() { return OrFatal(db::OpenSqliteStorage(options_.file)); }

 private:
  TempFolder folder_;
  db::ServerOptions options_;
  std::unique_ptr<db::Server> server_;
};

}  // namespace dunmere
