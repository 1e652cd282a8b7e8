/*
 * Tests how opponents are loaded from the cloud: found among stored profiles, cut to limits, and
 * made up by the game where that is allowed. A test puts profiles and bases on a test server, runs
 * a load to its end and inspects the loader's opponents and error. Profiles and bases are stored
 * apart under the same id, so a profile can exist without a base.
 */
#include <fmt/core.h>

#include <set>
#include "core/Text.h"
#include "core/TextLimits.h"
#include "data/cloud/CloudFixture.h"
#include "data/records/Countries.h"
#include "data/records/RecordJson.h"
#include "engine/Time.h"
#include "online/outing/HostileRecord.h"
#include "online/outing/opponents/OpponentLoader.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

class OpponentLoaderTest : public CloudFixture {
 protected:
  void Load(int count) { Await(loader.LoadOnline(count)); }
  void Await(Routine routine) {
    Routines routines(time);
    const RoutineHandle loading = routines.Run(std::move(routine));
    // Each turn polls the cloud and then steps the routine, so that both the requests and the code
    // waiting for them get on. The loop ends only with the routine, which lives in the local
    // runner.
    while (loading.IsRunning()) {
      cloud.Poll();
      routines.Update();
    }
  }

  /// Every profile's key comes after any sample's start, unless `indx` is given.
  void AddPlayer(const std::string& id, std::optional<std::string> base, std::string indx = "0.99") {
    server.Put({"users", id}, ToJson(OnlineUser{.nick = "<b>" + id, .indx = std::move(indx)}));
    // The base is stored as raw text, so a test can put in something that is not a proper base.
    // Without a value there is only the profile.
    if (base) server.Put({"kvmr", id}, *base);
  }

  std::set<std::string> FoundIDs() const {
    // A set, because the order found depends on where the search started.
    std::set<std::string> found;
    for (const Opponent& opponent : loader.opponents) found.insert(opponent.userID);
    return found;
  }

  CloudClient& cloud = NewPlayer("ann", "0.99");
  Random random{7};
  Time time;
  // Declared last because it is built from the cloud and the generator above. Tests reseed by
  // assigning to that same generator.
  OpponentLoader loader{cloud, RealTables().names, random};
};

TEST_F(OpponentLoaderTest, SkipsThePlayersOwnAndThoseWithNoBaseAndMakesUpTheRest) {
  // The player's own base is stored too, so leaving her out cannot be put down to a missing base.
  cloud.CreateKVMRData(FirstRunBase());
  KVMRJSON crowded = LateGameBase();
  // 40 copies go past the limit on survivors, so the count checked below shows the cut.
  crowded.ppl.resize(40, crowded.ppl.back());
  AddPlayer("a", ToJson(FirstRunBase()));
  AddPlayer("b", std::nullopt);
  // This is valid JSON, but a list where an object is needed, and it counts as having no base.
  AddPlayer("c", "[1]");
  AddPlayer("d", ToJson(crowded));

  Load(5);
  ASSERT_FALSE(loader.error);
  ASSERT_EQ(Count(loader.opponents), 5);
  EXPECT_EQ(loader.opponents[0].userID, "a");
  EXPECT_EQ(loader.opponents[0].user.nick, "<b>a");
  EXPECT_EQ(loader.opponents[1].userID, "d");
  EXPECT_EQ(Count(loader.opponents[1].kvmrjson.ppl), kMostOpponentSurvivors);
  // Of five wanted, only "a" and "d" have a usable base, so three are generated.
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(loader.opponents[i].IsGenerated());
  for (const Opponent& opponent : loader.opponents) EXPECT_NE(opponent.userID, cloud.UserId());
}

TEST_F(OpponentLoaderTest, AHostileProfileAndBaseAreCleanedOnTheWayIn) {
  // Both texts go to the server as they are. Building them from the record types would lose the
  // wrong kinds of value they contain.
  server.Put({"users", "cheat"}, HostileProfileJson());
  server.Put({"kvmr", "cheat"}, HostileRecordJson());

  Load(2);
  ASSERT_FALSE(loader.error);
  ASSERT_EQ(Count(loader.opponents), 2);
  const Opponent& cheat = loader.opponents[0];
  EXPECT_EQ(cheat.userID, "cheat");
  // The limit is counted in characters after decoding, not in bytes. The markup at the start is
  // still there after loading.
  EXPECT_EQ(Count(DecodeUtf8(cheat.user.nick)), kNameLength);
  EXPECT_TRUE(cheat.user.nick.starts_with("<color=red>"));
  EXPECT_EQ(cheat.user.cntr, kNoCountry);
  EXPECT_EQ(cheat.user.sc, 0);
  EXPECT_EQ(Count(cheat.kvmrjson.ppl), kMostOpponentSurvivors);
  EXPECT_EQ(Count(cheat.kvmrjson.fncs), kMostOpponentFences);
  EXPECT_TRUE(loader.opponents[1].IsGenerated());
}

// Real bases only: those before the drawn start are reached by going round once, and too few found is not an error.
TEST_F(OpponentLoaderTest, RealBasesAreFoundOnBothSidesOfTheStart) {
  AddPlayer("low", ToJson(FirstRunBase()), "0.00");
  AddPlayer("empty", std::nullopt, "0.00");
  AddPlayer("high", ToJson(FirstRunBase()), "1.00");
  // Different seeds draw different starting points, and each must lead to the same two bases.
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    random = Random(seed);
    Await(loader.LoadReal(3));
    ASSERT_FALSE(loader.error);
    EXPECT_EQ(FoundIDs(), (std::set<std::string>{"low", "high"}));
  }
  AddPlayer("middle", ToJson(FirstRunBase()), "0.50");
  // With a third real base the request is filled exactly, and still nothing is generated.
  Await(loader.LoadReal(3));
  EXPECT_EQ(Count(loader.opponents), 3);
  for (const Opponent& opponent : loader.opponents) EXPECT_FALSE(opponent.IsGenerated());
}

// More profiles without a base than a page holds, most of them at one `indx`, before the three bases and after.
TEST_F(OpponentLoaderTest, RealBasesAreFoundPastManyProfilesWithoutOne) {
  // With 40 profiles sharing one value, a search that moved on by that value alone would either
  // repeat the tied ones or skip some.
  for (int i = 0; i < 40; ++i) AddPlayer(fmt::format("tied{:02}", i), std::nullopt, "0.50");
  for (int i = 0; i < 30; ++i) AddPlayer(fmt::format("late{:02}", i), std::nullopt, fmt::format("0.{}", 60 + i));
  // Two bases lie between the tied and the late profiles, which run from 0.60 to 0.89, and the
  // third comes after them all.
  for (const char* indx : {"55", "56", "91"})
    AddPlayer(fmt::format("base{}", indx), ToJson(FirstRunBase()), fmt::format("0.{}", indx));
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    random = Random(seed);
    Await(loader.LoadReal(3));
    ASSERT_FALSE(loader.error);
    EXPECT_EQ(FoundIDs(), (std::set<std::string>{"base55", "base56", "base91"})) << "seed " << seed;
  }
}

TEST_F(OpponentLoaderTest, AFailedRequestIsReportedAndBuildsNothing) {
  AddPlayer("a", ToJson(FirstRunBase()));
  // A player with a base is there to be found, so the empty result comes from the failed request.
  // Even the load that may generate opponents makes up none.
  server.Stop();
  for (const bool real : {false, true}) {
    Await(real ? loader.LoadReal(2) : loader.LoadOnline(2));
    ASSERT_TRUE(loader.error);
    EXPECT_FALSE(loader.error->empty());
    EXPECT_TRUE(loader.opponents.empty());
  }
}

}  // namespace
}  // namespace dunmere
