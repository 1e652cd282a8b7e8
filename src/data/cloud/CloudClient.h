#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/cloud/ChatSubscription.h"
#include "data/cloud/CloudRequest.h"
#include "database/client/PushKeys.h"
#include "database/protocol/Messages.h"

namespace dunmere {

class Settings;

namespace db {
class Client;
class Server;
}  // namespace db

/// The game's one way to the database and its accounts. Main thread only.
///
/// No operation blocks. Each gives a `CloudRequest` with its own outcome; operations may overlap, and take effect in
/// the order of the calls. Outcomes change and chat handlers are called only inside `Poll`. A write that ends in a
/// lost connection may still have been made.
class CloudClient {
 public:
  static constexpr int kMarketPageSize = 30;

  /// Starts nothing.
  CloudClient(const Settings& settings, std::filesystem::path dataFolder);
  /// Leaves the chat and gives what is still under way a moment to arrive.
  ~CloudClient();

  /// Without a `CloudDatabaseAddress`, starts the database in this process, on a file in the data folder.
  /// Until it has succeeded every operation fails with "no connection"; a failure is logged, and it may be tried again.
  void Initialize();
  bool IsInitialized() const { return isInitialized_; }
  /// The text code of what the player should be told about the start, once; empty when all went well.
  std::string TakeNotice() { return std::exchange(notice_, {}); }

  /// Once a frame.
  void Poll();
  /// Polls until every operation is done.
  void WaitUntilIdle();

  CloudRequest LoginUser(const std::string& email, const std::string& password);
  /// If the account exists, signs in to it instead.
  CloudRequest CreateUser(const std::string& email, const std::string& password);
  void LogOut();
  /// Empty while nobody is signed in.
  const std::string& UserId() const;
  bool isDev() const;
  static std::string GetErrorMessage(db::Error error);

  CloudRequest GetVersion();

  CloudRequest CreateUserData(const OnlineUser& user);
  /// The snapshot exists when the profile does.
  CloudRequest CheckUserData();
  /// Reads the player's own profile.
  CloudRequest GetMyRating();
  /// Writes the score into the profile.
  CloudRequest SetMyRating(const OnlineUser& user);
  /// Writes the player's entry of the ratings table.
  CloudRequest SetMyNewRating(const OnlineUser& user);
  /// The best 100, the lowest score first.
  CloudRequest GetRatings();

  /// The snapshot exists when the base does.
  CloudRequest CheckKVMRData();
  CloudRequest GetKVMRData();
  /// Saves the base.
  CloudRequest CreateKVMRData(const KVMRJSON& base);
  /// Up to `count` profiles from a random `indx` on. The player's own may be among them.
  CloudRequest GetEnemies(int count, Random& random);
  /// Up to `count` profiles from `indx` = `start` on.
  CloudRequest GetEnemiesFrom(const std::string& start, int count);
  /// Up to `count` profiles with `indx` from `start` (or the lowest) up to `end` (or the highest), both included.
  CloudRequest GetEnemiesBetween(const std::optional<std::string>& start, const std::optional<std::string>& end,
                                 int count);
  /// A random `indx` at which to start a draw.
  static std::string DrawIndex(Random& random);
  CloudRequest GetEnemiesKVMR(const std::string& userId);

  /// Publishes under the new key `pushID`. A base is saved in the same commit, with that key appended to its `mrkt`.
  CloudRequest AddMarketLot(const OnlineMarket& lot, std::optional<KVMRJSON> base = std::nullopt);
  /// The newest page of the lots that offer `filter`, or of all when it is empty; the oldest lot first.
  CloudRequest GetMarketLots(const std::string& filter);
  /// The page that ends with the lot `lastIndex`, or just before it if that has gone.
  CloudRequest GetMoreMarketLots(const std::string& filter, const std::string& lastIndex);
  /// Reads one lot.
  CloudRequest GetMyMarketLots(const std::string& lotId);
  /// Reads a lot's status; the snapshot is missing when the lot is.
  CloudRequest CheckMarketLot(const std::string& lotId);
  /// The server accepts nothing but a purchase.
  CloudRequest UpdateMarketLot(const std::string& lotId, const OnlineMarket& lot);
  CloudRequest RemoveMarketLot(const std::string& lotId);
  /// Replaces the lot, or without a replacement removes it, only while it has the expected status; see `claimResult`.
  /// A base is saved in the same commit, and so only when the lot is `Claimed`.
  CloudRequest ClaimMarketLot(const std::string& lotId, int expectedStatus,
                              const std::optional<OnlineMarket>& replacement,
                              const std::optional<KVMRJSON>& base = std::nullopt);

  /// The 9 newest chats of the current language, the oldest first: their ids as keys, and their message counters.
  CloudRequest GetChats();
  /// The snapshot exists while the chat does.
  CloudRequest CheckChat(const std::string& chatId);
  /// Opens the chat `pushID`, which the caller then joins.
  CloudRequest AddChat(const std::string& message);
  /// Joins. `onMessage` gets each stored message, the oldest first, and then each new one.
  ChatSubscription AddListenerToChat(const std::string& chatId, ChatHandler onMessage, ChatHandler onCount);
  void RemoveListenerFromChat(ChatSubscription& subscription) { subscription.Leave(); }
  /// Need not be awaited: the message comes back through the listener, and a failure is logged.
  CloudRequest AddMessage(const std::string& chatId, const std::string& message);

  // For the operator, whom the server lets see who is in a chat and delete any chat. Ids travel as path segments, so
  // one that is no key of the tree fails the request and names no other node.

  /// Every chat of a language, the oldest first, with their message counters.
  CloudRequest GetAllChats(const std::string& language);
  /// The user ids of those in a chat; missing while nobody is.
  CloudRequest GetChatPresence(const std::string& language, const std::string& chatId);
  /// The chat, with its listeners, presence and messages, and its entry in the language's list, in one commit.
  CloudRequest RemoveChat(const std::string& language, const std::string& chatId);

 private:
  CloudRequest Send(db::Request request, std::string pushID = "");
  CloudRequest Write(db::Path path, std::string json);
  /// For a request about the player's own records. Signed out, nothing is sent: it fails at once with `NotSignedIn`.
  CloudRequest SendOwn(db::Request request, std::string pushID = "");
  CloudRequest WriteOwn(db::Path path, std::string json);
  db::NodeValue OwnBase(const KVMRJSON& base) const;

  std::string address_;
  std::string developerId_;
  std::filesystem::path dataFolder_;
  bool isInitialized_ = false;
  std::string notice_;
  db::PushKeys pushKeys_;

  std::unique_ptr<db::Server> embeddedServer_;
  std::unique_ptr<db::Client> client_;
  std::vector<std::shared_ptr<ChatMembership>> memberships_;
};

}  // namespace dunmere
