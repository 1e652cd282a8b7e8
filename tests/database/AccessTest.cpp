/*
 * Checks which requests the database server accepts from whom, by sending raw requests and
 * comparing the error that comes back. AccessTest signs in ann and bob as ordinary players and
 * boss with both roles, and its Allow and Refuse each send one request and expect one outcome.
 * Accepted writes stay, so the order of the lines within a test matters: many refusals depend on
 * what an earlier line stored. The last two tests need no server and call Accounts and Tree
 * directly on storage in memory.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <source_location>

#include "Calls.h"
#include "core/Json.h"
#include "database/client/PushKeys.h"
#include "database/protocol/Limits.h"
#include "database/server/Tree.h"

namespace dunmere::db {
namespace {

std::string Lot(const Json& changes = Json::object()) {
  Json lot = {{"stts", 0},      {"lot", "Food"}, {"gun", 0},  {"cnt", 5}, {"hp", 0},  {"lvl", 0},
              {"wlot", "Wood"}, {"wgun", 0},     {"wcnt", 7}, {"whp", 0}, {"wlvl", 0}};
  // A merge patch replaces the named fields, adds unknown ones and drops those set to null, so
  // {"whp", nullptr} yields a lot without whp.
  lot.merge_patch(changes);
  return DumpJson(lot);
}

class AccessTest : public testing::Test {
 protected:
  using Where = std::source_location;

  AccessTest() {
    Allow(ann, Write({"users", ann.UserId()}, R"({"nick":"Ann"})"));
    Allow(boss, Write({"users", boss.UserId()}, R"({"nick":"Boss"})"));
    // The roles are set in the storage directly, not by a request. Note that bob gets no profile,
    // which a chat test relies on.
    for (const Role role : {Role::Operator, Role::Developer}) server.OpenStorage()->SetRole(boss.UserId(), role, true);
  }

  // The default argument is evaluated at the call, so a failure names the test's own line. Allow
  // and Refuse must pass theirs on, or their lines would be reported instead.
  static void Expect(Error error, Client& client, const Request& request, Where where = Where::current()) {
    EXPECT_EQ(Ask(client, request).error, error) << "line " << where.line() << ": " << Encode(request).substr(0, 300);
  }
  static void Allow(Client& client, const Request& request, Where where = Where::current()) {
    Expect(Error::None, client, request, where);
  }
  static void Refuse(Client& client, const Request& request, Where where = Where::current()) {
    Expect(Error::PermissionDenied, client, request, where);
  }

  // Comes before the players, which connect to it while they are being built, and so also outlives
  // them.
  TestServer server;
  Player ann{server.Address(), "ann"};
  Player bob{server.Address(), "bob"};
  Player boss{server.Address(), "boss"};
};

TEST_F(AccessTest, PlayersReadEachOthersRecordsAndWriteTheirOwn) {
  Client stranger({server.Address()});
  for (const char* list : {"kvmr", "users", "rtngs"}) {
    const Path record = {list, ann.UserId()};
    Allow(ann, Write(record, R"({"day":1})"));
    Allow(bob, Read(record));
    Expect(Error::NotSignedIn, stranger, Read(record));
    Refuse(boss, Write(record, "{}"));
    Refuse(bob, Write(Child(record, "sc"), "1"));
    Refuse(bob, Delete(record));
    Refuse(boss, Read({list}));
    Refuse(boss, Delete({list}));
    Allow(ann, Delete(record));
    // The same request was refused above while the record existed. Now there is nothing to delete,
    // and it passes.
    Allow(bob, Delete(record));
  }
  // The ratings can be read in bulk through this ordered, limited query; another order is invalid,
  // and the other lists refuse even a limited read.
  Allow(bob, Read({"rtngs"}, {.orderBy = "sc", .last = 100}));
  Expect(Error::InvalidRequest, bob, Read({"rtngs"}, {.orderBy = "nick", .last = 100}));
  Refuse(bob, Read({"kvmr"}, {.first = 1}));
  Refuse(bob, Write({"rtngs", bob.UserId()}, QuoteJson(std::string(5000, 'x'))));
  Refuse(bob, {.op = Op::ListenToValue, .path = {"kvmr", ann.UserId()}});

  Allow(bob, Read({"vi"}));
  Refuse(boss, Write({"va"}, "9"));
  Refuse(boss, Write({"other"}, "1"));
  Refuse(boss, Read({"radio"}));
}

TEST_F(AccessTest, NewLotsMustBeInRange) {
  const Json faults[] = {
      {{"stts", 1}},    {{"lot", "Gold"}}, {{"wlot", "Cards"}}, {{"lot", "Gun"}}, {{"wlot", "Gun"}},
      {{"cnt", 0}},     {{"cnt", 30001}},  {{"cnt", 1.5}},      {{"cnt", "5"}},   {{"wcnt", -1}},
      {{"wcnt", 1001}}, {{"gun", 54}},     {{"wgun", -1}},      {{"lvl", 11}},    {{"wlvl", 11}},
      {{"hp", -2}},     {{"hp", 101}},     {{"whp", -1}},       {{"extra", 0}},   {{"whp", nullptr}},
  };
  PushKeys keys;
  const std::string a = keys.Next(), b = keys.Next();
  // Refused writes leave nothing behind, so one key serves for all faults and is still free for
  // the valid lot below.
  for (const Json& fault : faults) Refuse(ann, Write({"market", a}, Lot(fault)));
  // The highest values that pass; 30001 and 1001 are among the faults. The Gun lot below does the
  // same for gun, hp and lvl, and shows that a count of 0 is right for a gun.
  Allow(ann, Write({"market", a}, Lot({{"cnt", 30000}, {"wcnt", 1000}})));
  Allow(ann, Write({"market", b}, Lot({{"lot", "Gun"}, {"cnt", 0}, {"gun", 53}, {"hp", -1}, {"lvl", 10}})));
  Refuse(ann, Read({"market"}));
  Refuse(ann, Delete({"market"}));
}

TEST_F(AccessTest, ALotIsBoughtOnceAsItStandsAndRemovedByItsCreator) {
  PushKeys keys;
  const Path plain = {"market", keys.Next()}, forGun = {"market", keys.Next()};
  // A lot that asks for a gun states the least condition and level wanted. With 50 and 2 asked, 49
  // is too poor, 90 at level 3 is accepted, and level 11 is over the maximum of 10.
  const auto gunLot = [](int status, int condition, int level) {
    return Lot({{"stts", status}, {"wlot", "Gun"}, {"wcnt", 0}, {"whp", condition}, {"wlvl", level}});
  };
  Allow(ann, Commit({{plain, Lot()}, {forGun, gunLot(0, 50, 2)}}));

  // Even the creator cannot change a lot that is on offer. A buyer may set stts to 1, but not
  // alter the price with it.
  Refuse(ann, Write(plain, Lot({{"wcnt", 1}})));
  Refuse(bob, Write(plain, Lot({{"stts", 1}, {"wcnt", 1}})));
  Refuse(bob, Write(plain, Lot({{"stts", 1}, {"wlvl", 1}})));
  Refuse(bob, Write(Child(plain, "wcnt"), "1"));
  Refuse(bob, Write(forGun, gunLot(1, 49, 2)));
  Refuse(bob, Write(forGun, gunLot(1, 50, 11)));
  Allow(bob, Write(forGun, gunLot(1, 90, 3)));

  const std::string bought = Lot({{"stts", 1}});
  Allow(bob, Write(plain, bought));
  Refuse(boss, Write(plain, bought));
  // The same late purchase, now on condition that stts is still 0. The failed condition is
  // reported before the rules are applied, so the buyer learns of a conflict instead of a refusal.
  Expect(Error::Conflict, boss, Commit({{plain, bought}}, {{Child(plain, "stts"), "0"}}));
  Refuse(bob, Write(plain, Lot()));
  Refuse(bob, Delete(plain));
  Expect(Error::InvalidRequest, ann, Commit({{plain, ""}, {plain, ""}}));
  Allow(ann, Delete(plain));
}

TEST_F(AccessTest, ChatCountersMoveInSingleSteps) {
  const Path counter = {"radio", "chats", "EN", "c"}, listeners = {"radio", "EN", "c", "usrs"};
  Allow(ann, Write({"radio", "EN", "c", "online", ann.UserId()}, "0"));
  // Each step comes with the message that it counts.
  auto step = [&, key = 0](const std::string& count) mutable {
    return Commit({{counter, count}, {{"radio", "EN", "c", "msgs", fmt::format("m{:02}", key++)}, R"("<n>Ann</n>")"}});
  };
  Refuse(ann, step("2"));
  // The first step must be 1, as there is no counter yet, and 31 is the top: from there neither 32
  // nor a step back to 30 passes.
  for (int count = 1; count <= 31; ++count) Allow(ann, step(std::to_string(count)));
  for (const char* count : {"32", "30", "\"x\""}) Refuse(ann, step(count));
  Refuse(ann, Write({"radio", "chats", "XX", "c"}, "1"));

  Refuse(ann, Write(listeners, "5"));
  for (const char* count : {"0", "1", "2", "1", "0"}) Allow(bob, Write(listeners, count));
  // The counter stands at 0 here, so these are a step below zero, no step, a double step, a
  // fraction and a deletion.
  for (const char* count : {"-1", "0", "2", "0.5", ""}) Refuse(bob, Write(listeners, count));

  Allow(ann, Read(Parent(counter), {.last = 9}));
  Refuse(ann, Read(Parent(counter)));
  Allow(boss, Read(Parent(counter)));
}

TEST_F(AccessTest, MessagesCarryTheSendersNickAndOnlyTheOldestOfAFullChatGoes) {
  const Path counter = {"radio", "chats", "EN", "c"};
  const auto message = [](const char* key) { return Path{"radio", "EN", "c", "msgs", key}; };
  const auto post = [&](const char* key, const std::string& text) {
    // Reads the counter first and adds one to it, so that a refused post can be put down to its
    // text or key and not to the count.
    const int count = Ask(ann, Read(counter)).snapshot.AsInt().value_or(0);
    return Commit({{message(key), QuoteJson(text)}, {counter, std::to_string(count + 1)}});
  };
  for (Player* player : {&ann, &bob, &boss}) {
    Allow(*player, Write({"radio", "EN", "c", "online", player->UserId()}, "0"));
  }
  // No name, another player's name, a longer name that begins with the right one, and the dev tag
  // from a player without the role.
  for (const char* text : {"hi", "<n>Boss</n>hi", "<n>Anna</n>hi", "<dev>Ann</dev>hi"}) Refuse(ann, post("a", text));
  Refuse(ann, post("a", "<n>Ann</n>" + std::string(5000, 'x')));
  Refuse(bob, post("a", "<n></n>no profile"));
  Allow(ann, post("a", "<n>Ann</n>hi"));
  Allow(boss, post("b", "<dev>Boss</dev>hi"));
  Refuse(ann, post("a", "<n>Ann</n>rewritten"));

  // The oldest goes only to make room for a post.
  const auto replace = [&](const char* oldest) {
    // One message goes and one comes, so the counter is left as it is.
    return Commit({{message(oldest), ""}, {message("z"), QuoteJson("<n>Ann</n>new")}});
  };
  Refuse(ann, replace("a"));
  // Only two messages are stored, but the counter decides whether the chat counts as full. From
  // here on, replacing the oldest key passes, while replacing b, dropping the whole list or
  // deleting without a post does not.
  server.Put(counter, "31");
  Refuse(ann, replace("b"));
  Refuse(ann, Commit({{Parent(message("a")), ""}, {message("z"), QuoteJson("<n>Ann</n>new")}}));
  Refuse(ann, Delete(message("a")));
  Allow(ann, replace("a"));
}

TEST_F(AccessTest, PresenceIsPrivateAndProtectsAChat) {
  const Path chat = {"radio", "EN", "c"}, counter = {"radio", "chats", "EN", "c"};
  const Path annOnline = {"radio", "EN", "c", "online", ann.UserId()};
  const Request open =
      Commit({{counter, "1"}, {annOnline, "0"}, {{"radio", "EN", "c", "msgs", "m"}, R"("<n>Ann</n>")"}});
  const Request close = Commit({{chat, ""}, {counter, ""}});
  Refuse(bob, open);
  Allow(ann, open);
  // A neighbour whose name begins like the chat's. It must survive the closing, which would fail
  // if everything starting with c were deleted.
  Allow(ann, Write({"radio", "EN", "c-2", "usrs"}, "0"));

  // Presence can be neither read nor tested through a commit's condition, which would reveal it
  // indirectly. Nor may bob close the chat while ann is online.
  for (const Request& request :
       {Read(annOnline), Read(Parent(annOnline)), Read(chat), Commit({}, {{annOnline, "1"}}), Delete(annOnline),
        Request{.op = Op::RemoveOnDisconnect, .path = annOnline}, Delete(chat), Delete(counter)}) {
    Refuse(bob, request);
  }
  EXPECT_EQ(Ask(boss, Read(Parent(annOnline))).snapshot.children.size(), 1u);
  // The role lets boss close a chat with someone else online. When ann closes it afterwards, she
  // is the only one there.
  Allow(boss, close);
  Allow(ann, open);
  Allow(ann, close);
  EXPECT_EQ(server.Get(annOnline), "");
  EXPECT_EQ(server.Get({"radio", "EN", "c-2", "usrs"}), "0");
}

TEST(AccountsTest, WrongPasswordsAreSlowedDown) {
  const auto storage = OrFatal(OpenSqliteStorage(kInMemory));
  Accounts accounts(*storage);
  // Time is passed in, so the delays pass without waiting. Begin may refuse at once; otherwise the
  // password work runs, and Finish gives the verdict.
  const auto attempt = [&](const Request& request, int second) {
    const auto user =
        accounts.Begin(request, "192.0.2.1", Accounts::Time(std::chrono::seconds(second))).and_then([&](auto job) {
          job.Run(kNoPasswordCost);
          return accounts.Finish(job);
        });
    return user ? Error::None : user.error();
  };
  ASSERT_EQ(attempt(SigningUp("ann"), 0), Error::None);
  EXPECT_THAT(storage->FindAccount("ann@test")->passwordHash, testing::StartsWith("$argon2id$"));

  for (int i = 0; i < 5; ++i) EXPECT_EQ(attempt(SigningIn("ann", "guess"), 0), Error::WrongPassword);
  // After five wrong guesses even the right password is turned away unexamined. An attempt is
  // heard again at 2; its failure lengthens the wait to 4 seconds, so 5 is too early and 6 is not.
  // The success then clears the delay, and another sign-in passes in the same second.
  EXPECT_EQ(attempt(SigningIn("ann"), 1), Error::TooManyRequests);
  EXPECT_EQ(attempt(SigningIn("ann", "guess"), 2), Error::WrongPassword);
  EXPECT_EQ(attempt(SigningIn("ann"), 5), Error::TooManyRequests);
  EXPECT_EQ(attempt(SigningIn("ann"), 6), Error::None);
  EXPECT_EQ(attempt(SigningIn("ann"), 6), Error::None);
}

// The decoding threads judge a base's lists ahead of the transaction, which takes their word rather than counting
// again; unjudged, it counts.
TEST(TreeTest, ACommitTakesTheJudgementOfABaseMadeAheadOfIt) {
  const auto storage = OrFatal(OpenSqliteStorage(kInMemory));
  Tree tree(*storage);
  std::string crowd = R"({"ppl":[{})";
  // Starts from one survivor, so the loop ends with one more than the limit.
  for (int i = 1; i <= kMaxBaseSurvivors; ++i) crowd += ",{}";
  crowd += "]}";
  struct Case {
    std::string base;
    std::optional<bool> judgement;
    Error expected;
  };
  // The two judged cases contradict the real count on purpose: only a commit that trusts the
  // judgement gives these results.
  const Case cases[] = {
      {crowd, std::nullopt, Error::PermissionDenied},
      {crowd, true, Error::None},
      {R"({"ppl":[{}]})", false, Error::PermissionDenied},
      {R"({"ppl":[{}]})", std::nullopt, Error::None},
  };
  for (const Case& test : cases) {
    Request commit = Write({"kvmr", "u1"}, test.base);
    commit.isWithinBounds = {test.judgement};
    Reply reply;
    storage->Transact([&] { reply = tree.Commit("u1", commit, [](const Path&, const std::string&) {}); });
    EXPECT_EQ(reply.error, test.expected) << test.base.size() << " bytes, judged " << test.judgement.has_value();
  }
}

}  // namespace
}  // namespace dunmere::db
