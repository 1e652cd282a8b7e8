/*
 * Exercises CloudClient from sign-up to market trades, mostly against the fixture's TestServer and
 * twice with the database embedded in a folder. Calls return a CloudRequest at once and its
 * outcome is filled in while the client is polled, so a test may start several requests and then
 * await them with Await or Succeed. Records that a player could not write are planted with
 * server.Put. Bases differ by day, which shows afterwards which of several saves took effect.
 */
#include <nlohmann/json.hpp>
#include <thread>

#include "CloudFixture.h"
#include "core/Json.h"
#include "data/records/RecordJson.h"

namespace dunmere {
namespace {

using testing::ElementsAre;
using CloudClientTest = CloudFixture;

const OnlineMarket kLot{.lot = "Food", .cnt = 5, .wlot = "Wood", .wcnt = 7};
// Differs from kLot in stts alone: a purchase has to leave the rest of such a lot as it was.
const OnlineMarket kBoughtLot{.stts = 1, .lot = "Food", .cnt = 5, .wlot = "Wood", .wcnt = 7};

KVMRJSON BaseOfDay(int day) { return {.day = day}; }

std::vector<std::string> Keys(const CloudRequest& request) {
  std::vector<std::string> keys;
  for (const auto& child : request->snapshot.children) keys.push_back(child.key);
  return keys;
}

TEST(EmbeddedCloudTest, StartsOnlyWhenAskedAndKeepsASaveMadeWhileClosing) {
  const TempFolder folder;
  const Settings settings = OrFatal(Settings::Load(AssetFolder(), folder.Path()));
  {
    CloudClient cloud(settings, folder.Path());
    // Before Initialize a request fails, and the folder must still be empty afterwards.
    const CloudRequest early = cloud.GetVersion();
    cloud.WaitUntilIdle();
    EXPECT_TRUE(early->haveErrors);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    cloud.Initialize();
    cloud.CreateUser("ann@test", "secret-1");
    cloud.WaitUntilIdle();
    // None of these saves is awaited. The client is destroyed right after the last one, and
    // reopening the folder must still find day 100.
    for (int day = 1; day <= 100; ++day) cloud.CreateKVMRData(BaseOfDay(day));
  }
  EXPECT_THAT(ReadFile(folder / "online.db").value(), testing::Not(testing::HasSubstr("secret-1")));

  CloudClient cloud(settings, folder.Path());
  cloud.Initialize();
  cloud.LoginUser("ann@test", "secret-1");
  cloud.WaitUntilIdle();
  const CloudRequest load = cloud.GetKVMRData();
  cloud.WaitUntilIdle();
  EXPECT_EQ(load->Base().value().day, 100);
}

TEST_F(CloudClientTest, AccountErrorsHaveTheirTexts) {
  const std::string userId = NewPlayer("ann").UserId();
  EXPECT_EQ(userId.size(), 28u);

  CloudClient& cloud = NewClient();
  const std::pair<CloudRequest, std::string> cases[] = {
      {cloud.CreateUser("ann@test", "another"), Tr("oerrorlogin")},
      {cloud.LoginUser("ann@test", "another"), Tr("oerrorlogin")},
      {cloud.CreateUser("bob@test", "пять!"), Tr("oerrorpass")},
      {cloud.LoginUser("bob@test", kPassword), Tr("oerrorauth", {"UserNotFound"})},
      {cloud.CreateUser("b b@test", kPassword), Tr("oerrorauth", {"InvalidEmail"})},
      {cloud.GetRatings(), Tr("onoconnection")},
  };
  for (const auto& [request, text] : cases) {
    EXPECT_TRUE(Await(cloud, request)->haveErrors);
    EXPECT_EQ(request->errorMessage, text);
  }

  // Signing up again with the right password signs in to the existing account, and the capital
  // letter in the address makes no difference.
  Succeed(cloud, cloud.CreateUser("Ann@test", kPassword));
  EXPECT_EQ(cloud.UserId(), userId);
  EXPECT_FALSE(cloud.isDev());
  cloud.LogOut();
  EXPECT_TRUE(Await(cloud, cloud.GetRatings())->haveErrors);
  // Signed out, a request about one's own records is never sent with an empty id: it fails before it leaves.
  for (const CloudRequest& own :
       {cloud.CreateKVMRData(BaseOfDay(2)), cloud.GetKVMRData(), cloud.CheckUserData(),
        cloud.AddMarketLot({.lot = "Food", .cnt = 5, .wlot = "Wood", .wcnt = 1}, BaseOfDay(2)),
        cloud.ClaimMarketLot("lot", 0, std::nullopt, BaseOfDay(2))}) {
    EXPECT_TRUE(own.IsDone());
    EXPECT_TRUE(own->haveErrors);
    EXPECT_EQ(own->errorMessage, Tr("onoconnection"));
  }

  // Same account, but these settings are made with its id, and that turns isDev on.
  CloudClient developer(server.PointHere(folder.Path(), userId), folder.Path());
  developer.Initialize();
  Succeed(developer, developer.LoginUser("ann@test", kPassword));
  EXPECT_TRUE(developer.isDev());
}

// A record planted past the rules with text that is not UTF-8 reaches its reader readable, on a connection that stays.
TEST_F(CloudClientTest, ARecordWithBrokenTextStillReachesItsReader) {
  CloudClient& cloud = NewPlayer("ann");
  // Invalid bytes in a value, a lead byte without its continuation in a key, and an encoded
  // surrogate in a record that is a bare string rather than an object.
  for (const char* broken : {"{\"day\":3,\"nick\":\"\xff\xfe\"}", "{\"day\":3,\"n\xc3\":1}", "\"\xed\xa0\x80\""}) {
    server.Put({"kvmr", cloud.UserId()}, broken);
    const CloudRequest load = Await(cloud, cloud.GetKVMRData());
    EXPECT_FALSE(load->haveErrors) << load->errorMessage;
    EXPECT_TRUE(ParseJson(load->snapshot.json)) << load->snapshot.json;
    EXPECT_FALSE(Await(cloud, cloud.CheckKVMRData())->haveErrors);
    Succeed(cloud, cloud.GetVersion());
  }
}

TEST_F(CloudClientTest, OverlappingOperationsKeepTheirOrderAndTheirOwnOutcomes) {
  CloudClient& cloud = NewPlayer("ann");
  const auto before = cloud.CheckKVMRData();
  const auto save = cloud.CreateKVMRData(BaseOfDay(3));
  // The lot and the base travel together. The negative count gets the lot refused, so day 4 must
  // not be saved either, and the check after it still finds day 3.
  const auto refused = cloud.AddMarketLot({.lot = "Food", .cnt = -5, .wlot = "Wood", .wcnt = 1}, BaseOfDay(4));
  const auto after = cloud.CheckKVMRData();
  EXPECT_FALSE(before.IsDone());

  cloud.WaitUntilIdle();
  EXPECT_FALSE(before->snapshot.Exists());
  EXPECT_FALSE(save->haveErrors);
  EXPECT_TRUE(refused->haveErrors);
  EXPECT_EQ(after->snapshot.AsInt(), 3);
}

TEST_F(CloudClientTest, FailsWhileTheServerIsDownAndSignsInAgainAfterwards) {
  CloudClient& cloud = NewPlayer("ann");
  server.Stop();
  for (const auto& request : {cloud.CreateKVMRData(BaseOfDay(2)), cloud.LoginUser("ann@test", kPassword),
                              cloud.CreateUser("bob@test", kPassword), cloud.AddMessage("chat", "<n>ann</n>hi")}) {
    EXPECT_EQ(Await(cloud, request)->errorMessage, Tr("onoconnection"));
  }
  server.Restart();
  // There is no LoginUser call after the restart: the client has to restore its session itself
  // before the save can pass.
  Succeed(cloud, cloud.CreateKVMRData(BaseOfDay(5)));
  EXPECT_EQ(Succeed(cloud, cloud.GetKVMRData())->Base().value().day, 5);
}

TEST_F(CloudClientTest, RatingsOpponentsAndVersion) {
  CloudClient& cloud = NewPlayer("ann", "1.00");
  // Scores 0 to 100 plus the player's own 1000 make 102 entries. The list keeps the 100 highest in
  // rising order, so it starts at 2 and ends with the player.
  for (int i = 0; i < 101; ++i) server.Put({"rtngs", fmt::format("u{}", i)}, ToJson(OnlineUser{.nick = "x", .sc = i}));
  cloud.SetMyRating({.sc = 1000});
  cloud.SetMyNewRating({.nick = "ann", .sc = 1000});

  const OnlineUser profile = Succeed(cloud, cloud.GetMyRating())->Profile().value();
  // The index still comes from NewPlayer: setting the score leaves the rest of the profile alone.
  EXPECT_EQ(profile, (OnlineUser{.nick = "ann", .indx = "1.00", .sc = 1000}));
  EXPECT_TRUE(Succeed(cloud, cloud.CheckUserData())->snapshot.Exists());
  const auto ratings = Succeed(cloud, cloud.GetRatings())->Profiles();
  ASSERT_EQ(ratings.size(), 100u);
  EXPECT_EQ(ratings.front().record.sc, 2);
  EXPECT_EQ(ratings.back().key, cloud.UserId());

  Random random(7);
  // Draws from a copy, so random itself does not advance. The value has to lie between the planted
  // indices 0.01 and 0.99, because the expected opponents depend on it. Those two share an index
  // and come back in key order.
  ASSERT_THAT(Random(random).Value(), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.97f)));
  for (const auto& [id, index] : {std::pair{"low", "0.01"}, {"b", "0.99"}, {"a", "0.99"}}) {
    server.Put({"users", id}, ToJson(OnlineUser{.indx = index}));
  }
  EXPECT_THAT(Keys(Succeed(cloud, cloud.GetEnemies(2, random))), ElementsAre("a", "b"));
  // Valid JSON, but not an object: the request succeeds and Base is empty.
  server.Put({"kvmr", "a"}, "[1]");
  EXPECT_FALSE(Succeed(cloud, cloud.GetEnemiesKVMR("a"))->Base());

  EXPECT_EQ(Succeed(cloud, cloud.GetVersion())->MinimumVersion(), 0);
  server.Put({"va"}, "1.25");
  EXPECT_EQ(Succeed(cloud, cloud.GetVersion())->MinimumVersion(), 1.25f);
}

TEST(EmbeddedCloudTest, ADamagedFileIsKeptAsideAndANewOneStarted) {
  const TempFolder folder;
  const Settings settings = OrFatal(Settings::Load(AssetFolder(), folder.Path()));
  const std::string damaged = "SQLite format 3" + std::string(5000, '\x7f');
  ASSERT_TRUE(WriteFileAtomic(folder / "online.db", damaged));
  CloudClient cloud(settings, folder.Path());
  cloud.Initialize();
  EXPECT_EQ(cloud.TakeNotice(), "onlinedamaged");
  // The notice is handed out once; a second call does not repeat it.
  EXPECT_EQ(cloud.TakeNotice(), "");
  const CloudRequest signUp = cloud.CreateUser("ann@test", "secret-1");
  cloud.WaitUntilIdle();
  EXPECT_FALSE(signUp->haveErrors) << signUp->errorMessage;
  EXPECT_EQ(ReadFile(folder / "online.db.damaged").value(), damaged);
}

TEST_F(CloudClientTest, MarketPagesGoBackInTime) {
  CloudClient& cloud = NewPlayer("ann");
  std::vector<std::string> all, food;
  // Each player may have only a few lots at a time.
  CloudClient* seller = &cloud;
  for (int i = 0; i < 70; ++i) {
    // Changes the seller before the limit of open lots is exceeded. The old seller is drained
    // first, because its requests advance only while it is polled.
    if (i > 0 && i % db::kMaxOpenLots == 0) {
      seller->WaitUntilIdle();
      // So that the next player's keys are later.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      seller = &NewPlayer(fmt::format("seller{}", i));
    }
    OnlineMarket lot = kLot;
    // Even numbers stay Food, which gives 35 of the 70; the odd ones alternate between Bullets and
    // Water.
    if (i % 2) lot.lot = i % 4 == 1 ? "Bullets" : "Water";
    all.push_back(seller->AddMarketLot(lot)->pushID);
    if (i % 2 == 0) food.push_back(all.back());
  }
  seller->WaitUntilIdle();
  const auto slice = [](const auto& keys, int from, int to) {
    return std::vector(keys.begin() + from, keys.begin() + to);
  };
  EXPECT_EQ(Keys(Succeed(cloud, cloud.GetMarketLots(""))), slice(all, 40, 70));
  // A page holds 30 lots, oldest first, and the next one ends with the key it was asked from: 40
  // to 69 is followed by 11 to 40. For Food, 5 to 34 is followed by the remaining 0 to 5, again
  // with 5 repeated.
  EXPECT_EQ(Keys(Succeed(cloud, cloud.GetMoreMarketLots("", all[40]))), slice(all, 11, 41));
  EXPECT_EQ(Keys(Succeed(cloud, cloud.GetMarketLots("Food"))), slice(food, 5, 35));
  const auto older = Succeed(cloud, cloud.GetMoreMarketLots("Food", food[5]));
  EXPECT_EQ(Keys(older), slice(food, 0, 6));
  EXPECT_EQ(older->Lots().at(0).record, kLot);

  // An id must name one lot. An empty one, one that reaches into a lot's field and one made of
  // dots are refused, and the first lot keeps its status 0.
  for (const std::string& id : {std::string(), all[0] + "/stts", std::string("..")}) {
    EXPECT_TRUE(Await(cloud, cloud.RemoveMarketLot(id))->haveErrors) << id;
  }
  EXPECT_EQ(Succeed(cloud, cloud.CheckMarketLot(all[0]))->snapshot.AsInt(), 0);
  Succeed(cloud, cloud.RemoveMarketLot(all[0]));
  // Updating a removed lot fails rather than creating it again.
  EXPECT_TRUE(Await(cloud, cloud.UpdateMarketLot(all[0], kLot))->haveErrors);
  EXPECT_FALSE(Succeed(cloud, cloud.GetMyMarketLots(all[0]))->Lot());
  Succeed(cloud, cloud.UpdateMarketLot(all[2], kBoughtLot));
}

TEST_F(CloudClientTest, OfManyBuyersOneWinsAndOnlyThatBaseIsSaved) {
  CloudClient& seller = NewPlayer("seller");
  // Lot and base are saved in one go, and the new lot's key is entered in the base's mrkt list.
  const std::string id = Succeed(seller, seller.AddMarketLot(kLot, BaseOfDay(1)))->pushID;
  EXPECT_THAT(Succeed(seller, seller.GetKVMRData())->Base().value().mrkt, ElementsAre(id));

  std::vector<CloudClient*> buyers;
  for (int i = 0; i < 16; ++i) buyers.push_back(&NewPlayer(fmt::format("buyer{}", i)));
  std::vector<CloudRequest> claims;
  // Each buyer expects status 0 and offers the bought lot with a base. The claims are all made
  // before one is awaited, so they compete for the same lot.
  for (CloudClient* buyer : buyers) claims.push_back(buyer->ClaimMarketLot(id, 0, kBoughtLot, BaseOfDay(9)));

  int winners = 0;
  for (std::size_t i = 0; i < buyers.size(); ++i) {
    // Losing is not an error: the request succeeds and claimResult tells the outcome. Missing
    // cannot occur, since a bought lot stays in the market until its seller removes it.
    const MarketClaimResult result = Succeed(*buyers[i], claims[i])->claimResult;
    EXPECT_NE(result, MarketClaimResult::Missing);
    const bool hasWon = result == MarketClaimResult::Claimed;
    winners += hasWon;
    EXPECT_EQ(Succeed(*buyers[i], buyers[i]->CheckKVMRData())->snapshot.Exists(), hasWon);
  }
  EXPECT_EQ(winners, 1);

  // Without a replacement lot a claim removes the lot, provided that its status is the expected
  // one.
  const auto remove = [&](int status, int day) {
    return Succeed(seller, seller.ClaimMarketLot(id, status, std::nullopt, BaseOfDay(day)))->claimResult;
  };
  // The lot is at status 1 by now, so expecting 0 fails. The next call removes it and saves day 3;
  // the one after finds nothing, so days 2 and 4 are never stored.
  EXPECT_EQ(remove(0, 2), MarketClaimResult::OtherStatus);
  EXPECT_EQ(remove(1, 3), MarketClaimResult::Claimed);
  EXPECT_EQ(remove(1, 4), MarketClaimResult::Missing);
  EXPECT_EQ(Succeed(seller, seller.GetKVMRData())->Base().value().day, 3);
}

}  // namespace
}  // namespace dunmere
