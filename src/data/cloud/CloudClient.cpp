/*
 * Turns the game's online operations into requests on one database client, each with a shared
 * outcome that the reply fills in during polling. Requests for the player's own records first pass
 * a check that someone is signed in. `Initialize` has to succeed before anything can reach a
 * database, as it swaps the constructor's client for one with an address, either the configured
 * one or that of a server started in this process. Chat memberships are owned here and
 * subscriptions point to them weakly, so log-out and destruction can leave every chat whatever the
 * callers still hold.
 */
#include "data/cloud/CloudClient.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Locale.h"
#include "core/Log.h"
#include "core/NumberText.h"
#include "core/Settings.h"
#include "data/cloud/Chat.h"
#include "data/records/RecordJson.h"
#include "database/client/Client.h"
#include "database/protocol/Path.h"
#include "database/server/Server.h"
#include "database/server/SqliteStorage.h"

namespace dunmere {
namespace {

using db::Error;
using db::Reply;

constexpr const char* kEmbeddedFile = "online.db";
constexpr int kEmbeddedSockets = 32;
constexpr std::chrono::seconds kTimeToFinish{3};

constexpr int kRatingsShown = 100;
constexpr int kChatsShown = 9;
constexpr int kIndexDecimals = 2;

using Outcome = std::shared_ptr<CloudOutcome>;

/// A damaged file of the game's own database is kept, as a damaged save is, and a new one started. Its journal
/// goes with it, as it belongs to that file alone.
bool SetAsideIfDamaged(const std::filesystem::path& file) {
  // True comes back only when the damaged file has been moved away, which is what makes a second
  // start worth trying.
  if (!db::IsDamagedDatabase(file)) return false;
  const Result<std::filesystem::path> aside = MoveAside(file);
  if (!aside) {
    Log("cannot set the damaged {} aside: {}", file.string(), aside.error());
    return false;
  }
  for (const char* journal : {"-wal", "-shm"}) {
    // Either side file may be absent, so a failed rename is ignored; passing an error code keeps
    // it from throwing.
    std::error_code error;
    std::filesystem::rename(file.string() + journal, aside->string() + journal, error);
  }
  Log("{} was damaged; kept as {}", file.string(), aside->string());
  return true;
}

Outcome NewOutcome() { return std::make_shared<CloudOutcome>(); }

// Marks the outcome as done, so a snapshot or claim result has to be filled in before this is
// called.
void End(CloudOutcome& outcome, Error error) {
  outcome.haveErrors = error != Error::None;
  outcome.error = error;
  if (outcome.haveErrors) outcome.errorMessage = CloudClient::GetErrorMessage(error);
  outcome.isWorking = false;
}

// The callback shares ownership of the outcome, so the caller may drop its request before the
// reply comes.
db::Client::Handler Ending(Outcome outcome) {
  return [outcome](const Reply& reply) { End(*outcome, reply.error); };
}

db::Client::Handler Forwarding(ChatHandler handler) {
  return [handler = std::move(handler)](const Reply& event) {
    const bool failed = event.error != Error::None;
    handler({event.snapshot, failed, failed ? CloudClient::GetErrorMessage(event.error) : ""});
  };
}

}  // namespace

CloudClient::CloudClient(const Settings& settings, std::filesystem::path dataFolder)
    : address_(settings.Text("CloudDatabaseAddress")),
      developerId_(settings.Text("DeveloperAccountId")),
      dataFolder_(std::move(dataFolder)),
      client_(std::make_unique<db::Client>(db::ClientOptions())) {}

CloudClient::~CloudClient() {
  for (const auto& membership : memberships_) membership->Leave();
  // Leaving a chat takes several requests, which need this polling to get through; after 3 seconds
  // the rest is given up. The members then go in reverse order: memberships, client, and last the
  // embedded server the client may be talking to.
  client_->WaitUntilIdle(std::chrono::steady_clock::now() + kTimeToFinish);
}

void CloudClient::Initialize() {
  if (isInitialized_) return;
  const auto startEmbedded = [this] {
    return db::Server::Start(
               {.file = dataFolder_ / kEmbeddedFile, .developerId = developerId_, .maxSockets = kEmbeddedSockets})
        .map([this](std::unique_ptr<db::Server> server) {
          embeddedServer_ = std::move(server);
          return embeddedServer_->ListeningOn();
        });
  };
  Result<db::Address> address = address_.empty() ? startEmbedded() : db::Address::Parse(address_);
  // With a configured address the local file is never touched. Otherwise a second start is tried
  // only after a damaged file was set aside, and the player is to be told of it even if that start
  // fails too.
  if (!address && address_.empty() && SetAsideIfDamaged(dataFolder_ / kEmbeddedFile)) {
    notice_ = "onlinedamaged";
    address = startEmbedded();
  }
  if (!address) return Log("The online game has no database: {}", address.error());

  // Whatever was asked too early ends in its error first.
  client_->WaitUntilIdle();
  // Memberships refer to the old client, so they have to go before it is replaced. Subscriptions
  // already given out then find nothing to leave.
  memberships_.clear();
  client_ = std::make_unique<db::Client>(db::ClientOptions{.address = *address});
  isInitialized_ = true;
}

void CloudClient::Poll() { client_->Poll(); }

void CloudClient::WaitUntilIdle() { client_->WaitUntilIdle(); }

CloudRequest CloudClient::Send(db::Request request, std::string pushID) {
  const Outcome outcome = NewOutcome();
  outcome->pushID = std::move(pushID);
  client_->Send(std::move(request), [outcome](const Reply& reply) {
    outcome->snapshot = reply.snapshot;
    End(*outcome, reply.error);
  });
  return CloudRequest(outcome);
}

CloudRequest CloudClient::Write(db::Path path, std::string json) {
  return Send(db::Commit({{std::move(path), std::move(json)}}));
}

CloudRequest CloudClient::SendOwn(db::Request request, std::string pushID) {
  // Callers build their paths from `UserId()` before this check. Signed out, such a path has an
  // empty user id, and stopping here keeps it from being sent. The request returned is already
  // done and needs no `Poll`.
  if (!UserId().empty()) return Send(std::move(request), std::move(pushID));
  const Outcome outcome = NewOutcome();
  outcome->pushID = std::move(pushID);
  End(*outcome, Error::NotSignedIn);
  return CloudRequest(outcome);
}

CloudRequest CloudClient::WriteOwn(db::Path path, std::string json) {
  return SendOwn(db::Commit({{std::move(path), std::move(json)}}));
}

db::NodeValue CloudClient::OwnBase(const KVMRJSON& base) const { return {{"kvmr", UserId()}, ToJson(base)}; }

// Accounts

CloudRequest CloudClient::LoginUser(const std::string& email, const std::string& password) {
  const Outcome outcome = NewOutcome();
  client_->SignIn(email, password, Ending(outcome));
  return CloudRequest(outcome);
}

CloudRequest CloudClient::CreateUser(const std::string& email, const std::string& password) {
  const Outcome outcome = NewOutcome();
  client_->CreateAccount(email, password, [=, this](const Reply& reply) {
    // The sign-in takes over the same outcome, which stays working until it ends. An existing
    // account with another password therefore shows up as a sign-in error.
    if (reply.error == Error::EmailAlreadyInUse) return client_->SignIn(email, password, Ending(outcome));
    End(*outcome, reply.error);
  });
  return CloudRequest(outcome);
}

void CloudClient::LogOut() {
  // Chats are left before the sign-out, as leaving removes the presence stored under this user's
  // id.
  for (const auto& membership : memberships_) membership->Leave();
  client_->SignOut();
}

const std::string& CloudClient::UserId() const { return client_->UserId(); }

// Without a configured developer id, a signed-out player's empty id would equal it; the first test
// prevents that.
bool CloudClient::isDev() const { return !UserId().empty() && UserId() == developerId_; }

std::string CloudClient::GetErrorMessage(Error error) {
  const std::vector name = {std::string(db::NameOf(error))};
  switch (error) {
    case Error::EmailAlreadyInUse:
    case Error::WrongPassword: return Tr("oerrorlogin");
    case Error::WeakPassword: return Tr("oerrorpass");
    case Error::InvalidEmail:
    case Error::UserNotFound:
    case Error::TooManyRequests: return Tr("oerrorauth", name);
    // Refusals, conflicts and `NotSignedIn` also get this text, so code that must tell them apart
    // should look at `error` in the outcome.
    default: return Tr("onoconnection");
  }
}

CloudRequest CloudClient::GetVersion() { return Send(db::Read({"va"})); }

// Profiles and ratings

CloudRequest CloudClient::CreateUserData(const OnlineUser& user) { return WriteOwn({"users", UserId()}, ToJson(user)); }

// One field stands for the whole profile, which saves reading the rest just to learn whether it
// exists.
CloudRequest CloudClient::CheckUserData() { return SendOwn(db::Read({"users", UserId(), "cntr"})); }

CloudRequest CloudClient::GetMyRating() { return SendOwn(db::Read({"users", UserId()})); }

// Writes the score alone; the other fields of `user` are not sent.
CloudRequest CloudClient::SetMyRating(const OnlineUser& user) {
  return WriteOwn({"users", UserId(), "sc"}, std::to_string(user.sc));
}

CloudRequest CloudClient::SetMyNewRating(const OnlineUser& user) { return WriteOwn({"rtngs", UserId()}, ToJson(user)); }

CloudRequest CloudClient::GetRatings() { return Send(db::Read({"rtngs"}, {.orderBy = "sc", .last = kRatingsShown})); }

// Bases

CloudRequest CloudClient::CheckKVMRData() { return SendOwn(db::Read({"kvmr", UserId(), "day"})); }

CloudRequest CloudClient::GetKVMRData() { return SendOwn(db::Read({"kvmr", UserId()})); }

CloudRequest CloudClient::CreateKVMRData(const KVMRJSON& base) { return SendOwn(db::Commit({OwnBase(base)})); }

// The draw does not wrap round: starting near the highest index can give fewer than `count`
// profiles even when more exist below it.
CloudRequest CloudClient::GetEnemies(int count, Random& random) { return GetEnemiesFrom(DrawIndex(random), count); }

CloudRequest CloudClient::GetEnemiesFrom(const std::string& start, int count) {
  return Send(db::Read({"users"}, {.orderBy = "indx", .start = start, .first = count}));
}

CloudRequest CloudClient::GetEnemiesBetween(const std::optional<std::string>& start,
                                            const std::optional<std::string>& end, int count) {
  const auto bound = [](const std::optional<std::string>& indx) {
    return indx ? db::SortValue(*indx) : db::SortValue();
  };
  return Send(db::Read({"users"}, {.orderBy = "indx", .start = bound(start), .end = bound(end), .first = count}));
}

std::string CloudClient::DrawIndex(Random& random) { return FormatFixed(random.Value(), kIndexDecimals); }

CloudRequest CloudClient::GetEnemiesKVMR(const std::string& userId) { return Send(db::Read({"kvmr", userId})); }

// The market

CloudRequest CloudClient::AddMarketLot(const OnlineMarket& lot, std::optional<KVMRJSON> base) {
  const std::string key = pushKeys_.Next();
  db::Request commit = db::Commit({{{"market", key}, ToJson(lot)}});
  if (base) {
    // The base is this function's own copy, so the caller's does not gain the key. As lot and base
    // share one commit, a saved base cannot name a lot that failed to be published. Signed out, a
    // call with a base publishes nothing.
    base->mrkt.push_back(key);
    commit.writes.push_back(OwnBase(*base));
  }
  return base ? SendOwn(std::move(commit), key) : Send(std::move(commit), key);
}

CloudRequest CloudClient::GetMarketLots(const std::string& filter) { return GetMoreMarketLots(filter, ""); }

CloudRequest CloudClient::GetMoreMarketLots(const std::string& filter, const std::string& lastIndex) {
  db::Query query{.last = kMarketPageSize};
  if (!filter.empty()) {
    query.orderBy = "lot";
    // Equal bounds leave just the lots whose `lot` is the filter, and `endKey` then limits the
    // page among those equals. Without a filter the bound is the key itself. The end is included,
    // so passing the oldest key of one page gives a next page that repeats that lot: 30 lots, 29
    // of them new.
    query.start = query.end = filter;
    query.endKey = lastIndex;
  } else if (!lastIndex.empty()) {
    query.end = lastIndex;
  }
  return Send(db::Read({"market"}, std::move(query)));
}

CloudRequest CloudClient::GetMyMarketLots(const std::string& lotId) { return Send(db::Read({"market", lotId})); }

CloudRequest CloudClient::CheckMarketLot(const std::string& lotId) {
  // A key that no path can hold names no lot: it is missing, not a failure, so that a base can always forget it.
  if (!db::IsValidSegment(lotId)) {
    const Outcome outcome = NewOutcome();
    End(*outcome, Error::None);
    return CloudRequest(outcome);
  }
  return Send(db::Read({"market", lotId, "stts"}));
}

CloudRequest CloudClient::UpdateMarketLot(const std::string& lotId, const OnlineMarket& lot) {
  // Without the expectation, updating a lot that has gone would publish it anew.
  return Send(db::Commit({{{"market", lotId}, ToJson(lot)}},
                         {{{"market", lotId, "stts"}, std::to_string(OnlineMarket::kOpen)}}));
}

// Empty JSON deletes the node. Nothing is expected of the lot, so it goes whatever its status.
CloudRequest CloudClient::RemoveMarketLot(const std::string& lotId) { return Write({"market", lotId}, ""); }

CloudRequest CloudClient::ClaimMarketLot(const std::string& lotId, int expectedStatus,
                                         const std::optional<OnlineMarket>& replacement,
                                         const std::optional<KVMRJSON>& base) {
  db::Request commit = db::Commit({{{"market", lotId}, replacement ? ToJson(*replacement) : ""}},
                                  {{{"market", lotId, "stts"}, std::to_string(expectedStatus)}});
  if (base) {
    // The base has no owner to be stored under, so the whole claim fails with `NotSignedIn` and
    // the lot stays as it is.
    if (UserId().empty()) return SendOwn(std::move(commit));
    commit.writes.push_back(OwnBase(*base));
  }

  const Outcome outcome = NewOutcome();
  client_->Send(std::move(commit), [outcome](const Reply& reply) {
    if (reply.error == Error::None) outcome->claimResult = MarketClaimResult::Claimed;
    if (reply.error != Error::Conflict) return End(*outcome, reply.error);
    // A conflict is an answer and not an error. The reply's snapshot shows what the status node
    // held: expecting 1 and finding 2 gives `OtherStatus`, finding no node gives `Missing`. After
    // any other error `claimResult` is still its default `Missing`, so callers have to look at
    // `haveErrors` first.
    outcome->claimResult = reply.snapshot.Exists() ? MarketClaimResult::OtherStatus : MarketClaimResult::Missing;
    End(*outcome, Error::None);
  });
  return CloudRequest(outcome);
}

// Chats

CloudRequest CloudClient::GetChats() { return Send(db::Read(Chat::ListPath(), {.last = kChatsShown})); }

CloudRequest CloudClient::CheckChat(const std::string& chatId) {
  // The listener count is written when a chat is created and deleted along with it, so it serves
  // as the sign that the chat exists.
  return Send(db::Read(Chat(*client_, chatId).ListenerCount()));
}

CloudRequest CloudClient::AddChat(const std::string& message) {
  const std::string id = pushKeys_.Next();
  return Send(Chat(*client_, id).Creation(message), id);
}

ChatSubscription CloudClient::AddListenerToChat(const std::string& chatId, ChatHandler onMessage, ChatHandler onCount) {
  // Memberships that were left stay in the list until the next join, so leaving never changes the
  // list while a log-out walks through it.
  std::erase_if(memberships_, [](const auto& membership) { return membership->HasLeft(); });
  memberships_.push_back(std::make_shared<ChatMembership>(*client_, chatId, Forwarding(std::move(onMessage)),
                                                          Forwarding(std::move(onCount))));
  return ChatSubscription(memberships_.back());
}

CloudRequest CloudClient::AddMessage(const std::string& chatId, const std::string& message) {
  const Outcome outcome = NewOutcome();
  // This `Chat` is a temporary; the steps still to come work on copies of it.
  Chat(*client_, chatId).Post(pushKeys_.Next(), message, [outcome](const Reply& reply) {
    if (reply.error != Error::None) Log("A chat message was not posted: {}", db::NameOf(reply.error));
    End(*outcome, reply.error);
  });
  return CloudRequest(outcome);
}

// The operator's

CloudRequest CloudClient::GetAllChats(const std::string& language) {
  return Send(db::Read({"radio", "chats", language}));
}

CloudRequest CloudClient::GetChatPresence(const std::string& language, const std::string& chatId) {
  return Send(db::Read({"radio", language, chatId, "online"}));
}

CloudRequest CloudClient::RemoveChat(const std::string& language, const std::string& chatId) {
  // Nothing is expected of the listener count, so the chat goes however many are in it.
  return Send(db::Commit({{{"radio", language, chatId}, ""}, {{"radio", "chats", language, chatId}, ""}}));
}

}  // namespace dunmere
