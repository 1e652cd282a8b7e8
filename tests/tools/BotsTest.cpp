/*
 * Exercises the bot builder first as plain rule functions on records, then as a scene driven by
 * scripted taps. The rule tests feed fixed seeds to the random draws, so a failure repeats. The
 * scene tests run a desk against a test server, then read the server directly instead of trusting
 * what the scene shows. The long test carries one bot through building, saving and a raid by
 * another player, so each stage depends on the state left by the one before.
 */
#include "ToolDesk.h"
#include "apps/tools/bots/BotRules.h"
#include "apps/tools/bots/BotsGenerator.h"
#include "core/Text.h"
#include "database/protocol/Limits.h"
#include "online/raid/OnlineRaid.h"
#include "support/GameData.h"
#include "support/Seat.h"

namespace dunmere {
namespace {

// Two hundred fixed seeds cover the drawn ranges. The assertions stop at the first seed that
// breaks one and print it, so that the draw can be repeated alone.
TEST(BotRules, ANewBotHasOneRoomAndADrawnDay) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Random random(seed);
    const BotRecords bot = NewBot(random);
    const KVMRJSON& base = bot.jsonData;
    ASSERT_TRUE(base.day >= 1 && base.day <= 24 && base.zgn >= 0 && base.zgn <= 2) << seed;
    ASSERT_TRUE(base.trp >= 1 && base.trp <= 19 && base.fltr >= 1 && base.fltr <= 19) << seed;
    ASSERT_TRUE(base.rms == 1 && base.isd && base.ppl.empty() && base.fncs.empty()) << seed;
    // The index is text, not a number, and its length is part of the rule: four characters, as in
    // "0.99".
    ASSERT_EQ(bot.userData.indx.size(), 4u) << bot.userData.indx;
  }
}

TEST(BotRules, RoomsWorkbenchAndGeneratorKeepTheirLimits) {
  // One room is too few for either the workbench or the generator, so both calls must refuse and
  // leave the record as it is.
  KVMRJSON base{.rms = 1};
  EXPECT_FALSE(BuildVerstak(base));
  EXPECT_FALSE(BuildGenerator(base));
  // Without a cap, nine more rooms on top of the first would make ten. The count must stop at
  // kMostBotRooms instead.
  for (int i = 0; i < 9; ++i) BuildRoom(base);
  EXPECT_EQ(base.rms, kMostBotRooms);
  EXPECT_TRUE(BuildVerstak(base));
  EXPECT_FALSE(BuildVerstak(base));
  EXPECT_TRUE(BuildGenerator(base));
  EXPECT_FALSE(BuildGenerator(base));
  // Each was built once and refused once, so a refused call must not raise the counter.
  EXPECT_EQ(std::tie(base.tls, base.gen), std::tuple(1, 1));
  // The fence's numbers are kept as text, so the comparison is of exact digits: "3600.0" and
  // "3600" would differ.
  EXPECT_EQ(NewBotFence(FenceType::ZhbWall), (OnlineFences{"3600.0", "0.0", FenceType::ZhbWall, "0.000", "-4.300"}));
  EXPECT_EQ(NewBotFence(FenceType::Provoloka),
            (OnlineFences{"1500.0", "30.0", FenceType::Provoloka, "0.000", "-4.100"}));
}

// Each level is drawn fifty times from one generator, so the bounds are tried on many different
// draws while the run stays repeatable.
TEST(BotRules, ASurvivorsPointsAndExperienceFitHisLevel) {
  struct Case {
    int level;
    float leastExp, mostExp;
  };
  Random random(7);
  // The bounds belong to the level. Level 0 may reach 109 at most, which is where level 1 begins.
  for (const auto& [level, leastExp, mostExp] : {Case{1, 109, 236}, Case{6, 924, 1141}, Case{0, 0, 109}}) {
    for (int draw = 0; draw < 50; ++draw) {
      const OnlinePeople person = MakeSurvivor({.name = "Ivan", .lvl = level, .id = "ivan0001"}, random);
      // A survivor has one point to spend for each level after the first: level 6 shares out 5 and
      // level 1 none. For level 0 the max turns -1 into 0, so the sum never goes negative.
      ASSERT_EQ(person.st + person.hp + person.lv, std::max(level - 1, 0)) << level;
      ASSERT_TRUE(person.st >= 0 && person.hp >= 0 && person.lv >= 0) << level;
      const float exp = std::stof(person.exp);
      ASSERT_TRUE(exp >= leastExp && exp <= mostExp) << level << ": " << person.exp;
      ASSERT_EQ(std::tie(person.posx, person.posy), std::tuple("0.000", "-4.000"));
    }
  }

  // Two rooms hold four people, so of s0 to s4 the last is turned away. Its gun must be turned
  // away too, which is why the last gun in the list belongs to s3.
  KVMRJSON base{.rms = 2};
  for (int i = 0; i < 5; ++i) AddSurvivor(base, {.lvl = 2, .id = "s" + std::to_string(i), .gun = GunType::MP5}, random);
  ASSERT_EQ(base.ppl.size(), 4u);
  EXPECT_EQ(base.guns.back(), (OnlineGuns{GunType::MP5, "s3", 0, 0})) << "readers draw the condition of a bot's gun";
}

TEST(BotRules, TheFieldsAreTakenUpToTheFirstThatHoldsNoWholeNumber) {
  KVMRJSON base;
  // The nines mark fields that no read has touched, so the comparisons below can tell a kept value
  // from a written one.
  SetStock(base, {9, 9, 9, 9, 9, 9, 9});
  // Reading stops at "lots": 100 and 20 are already stored, and the valid "4" to "7" behind it are
  // not looked at. The result is false although part of the record has changed.
  EXPECT_FALSE(ReadStock({"100", "20", "lots", "4", "5", "6", "7"}, base));
  EXPECT_EQ(StockOf(base), (Stock{100, 20, 9, 9, 9, 9, 9}));
  // An empty field is no number either. Six values are taken and the seventh keeps its 9.
  EXPECT_FALSE(ReadStock({"1", "2", "3", "4", "5", "6", ""}, base));
  EXPECT_EQ(StockOf(base), (Stock{1, 2, 3, 4, 5, 6, 9}));

  ComposedSurvivor composed{.lvl = 3};
  // A level that cannot be read leaves the composed survivor's 3 in place.
  EXPECT_FALSE(ReadLevel("four", composed));
  EXPECT_EQ(composed.lvl, 3);
  EXPECT_TRUE(ReadLevel("6", composed));
  EXPECT_EQ(composed.lvl, 6);
}

// Poses run from 1 to 6, and 0 is the answer for a weapon that has none, be it a bat or a later
// firearm.
TEST(BotRules, OnlyTheFirstFirearmsHaveAPose) {
  for (const auto& [gun, pose] :
       {std::pair(GunType::Makarov, 1), std::pair(GunType::Ingram, 2), std::pair(GunType::Tokarev, 3),
        std::pair(GunType::AK47, 4), std::pair(GunType::Zastava, 5), std::pair(GunType::Winchester, 6),
        std::pair(GunType::Bat, 0), std::pair(GunType::Flamethrower, 0), std::pair(GunType::XM21, 0)}) {
    EXPECT_EQ(BotPose(gun), pose) << NameOf(gun);
  }
}

// This is both the choice made in the dropdown and the index into the country table, and the saved
// profile must hold the same number.
constexpr int kCountry = 83;

// Reads the base from the server itself, so a check made with it covers what was stored and not
// what the tool still holds in memory.
KVMRJSON Stored(TestServer& server, const std::string& userId) {
  return OrFatal(FromJson<KVMRJSON>(server.Get({"kvmr", userId})));
}

/// A bot is composed and saved, and then a player meets its base in a raid.
TEST(BotsTest, ABotIsBuiltSavedAndMetInARaid) {
  // The server is declared before the desk that refers to it, so it is also destroyed after it.
  TestServer server;
  ToolDesk desk(server, "bots");
  const std::string country = RealTables().countriesData.countrydata[kCountry].name;
  // Even a bot without a nick shows its country once the panel is confirmed.
  ASSERT_TRUE(desk.Play(fmt::format(R"(expect get infoText == {{"text":""}}
                                       tap PlayerOpen
                                       choose countryDrop {}
                                       tap PlayerClose
                                       expect get infoText == {{"text":"{}"}})",
                                    kCountry, Literal(" (" + country + ")"))));
  // The workbench is tapped twice on purpose. The first tap comes while the bot has one room and
  // is refused; the second follows two new rooms and succeeds. The saved base below therefore has
  // three rooms and one workbench.
  ASSERT_TRUE(desk.Play(fmt::format(R"(expect get brainsText == {{"text":"0/2"}}
                                       tap PlayerOpen
                                       tap PlayerRandom
                                       type loginField botty
                                       type passField bot-pass-1
                                       type nickField Boris
                                       choose countryDrop {}
                                       expect audit == []
                                       tap PlayerClose
                                       tap ResOpen
                                       tap ResRandom
                                       type foodField 44
                                       tap ResClose
                                       tap BuildOpen
                                       tap BuildVerstak
                                       tap BuildRoom
                                       tap BuildRoom
                                       tap BuildVerstak
                                       tap BuildGenerator
                                       tap BuildMina
                                       tap BuildWoodWall
                                       tap BuildClose)",
                                    kCountry)));
  desk.Shot("bots_built");
  // Opening and closing the panel adds one survivor, so three rounds fill 3 places. There are two
  // places to a room, hence "0/2" at the start and "3/6" now.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(desk.Play("tap PeopleOpen\ntype peopleLvl 4\ntap PeopleClose"));
  ASSERT_TRUE(desk.Play(R"(expect get brainsText == {"text":"3/6"}
                           expect get foodText == {"text":"44"}
                           expect count Fence == 2
                           tap PeopleOpen
                           expect audit == [])"));
  desk.Shot("bots_people");
  // Raids draw profiles from a random key on: this one comes after almost any.
  desk.Scene<BotsGenerator>().bot.userData.indx = "0.99";
  // Closing the panel that was left open for the audit adds a fourth survivor, whose level nobody
  // typed.
  ASSERT_TRUE(desk.Play("tap PeopleClose\ntap MoveOpen\nwait 1\ntap MoveClose\ntap Save"));
  desk.Shot("bots_saved");

  const auto& tool = desk.Scene<BotsGenerator>();
  // Saving leaves the desk signed in as the bot, so the client's user id is the bot's own.
  const std::string botId = desk.Cloud().UserId();
  ASSERT_FALSE(botId.empty());
  const auto profile = OrFatal(FromJson<OnlineUser>(server.Get({"users", botId})));
  EXPECT_EQ(profile, tool.bot.userData);
  EXPECT_EQ(std::tie(profile.nick, profile.cntr), std::tuple("Boris", kCountry));
  const KVMRJSON base = Stored(server, botId);
  EXPECT_EQ(std::tie(base.rms, base.tls, base.gen, base.food), std::tuple(3, 1, 1, 44));
  ASSERT_EQ(base.ppl.size(), 4u);
  ASSERT_EQ(base.fncs.size(), 2u);
  EXPECT_EQ(base.fncs[0].type, FenceType::Mina);
  // Only the first three were given level 4 by the script; the fourth kept whatever the panel
  // proposed.
  for (const OnlinePeople& person : base.ppl | std::views::take(3)) {
    EXPECT_EQ(person.lvl, 4);
    // The point and three decimals make four characters: for "1.250" the length 5 less the
    // position 1 gives 4.
    EXPECT_EQ(person.posx.size() - person.posx.find('.'), 4u) << person.posx;
  }

  // A second login gets the same base; the first keeps its own.
  ASSERT_TRUE(desk.Play("tap PlayerOpen\ntype loginField botty2\ntap PlayerClose\ntap Save"));
  // Held as a copy, because the next save signs in as another user and changes what UserId()
  // returns.
  const std::string secondId = desk.Cloud().UserId();
  EXPECT_NE(secondId, botId);
  EXPECT_EQ(server.Get({"kvmr", secondId}), server.Get({"kvmr", botId}));
  EXPECT_EQ(OrFatal(FromJson<OnlineUser>(server.Get({"users", secondId}))).indx, profile.indx);
  // Saving onto a login that exists, with its password, overwrites that bot.
  ASSERT_TRUE(desk.Play("tap PlayerOpen\ntype loginField botty\ntype nickField Borya\ntap PlayerClose\ntap Save"));
  EXPECT_EQ(desk.Cloud().UserId(), botId);
  EXPECT_EQ(OrFatal(FromJson<OnlineUser>(server.Get({"users", botId}))).nick, "Borya");

  // Bob raids at night; the bots' are the only other bases on the server.
  KVMRJSON squad = FirstRunBase();
  // Bob's own base has to be in the state for a night raid before his seat is made from it.
  squad.day = 9;
  squad.isd = false;
  squad.raid = true;
  squad.rdtm = 14;
  Seat bob(server, "bob", squad);
  bob.Register({.nick = "Bob", .cntr = 1, .indx = "0.00"});
  ASSERT_TRUE(bob.OpenRaidMap());
  ASSERT_TRUE(bob.RedrawMapUntilABase());
  const auto& raid = dynamic_cast<const OnlineRaid&>(bob.GetGame().CurrentScene());
  const Opponent& theirs = raid.Houses().Opponents().at(0);
  // Both bots have the same base and index, so the draw may give either. The expected line below
  // therefore takes its nick from the opponent that was met.
  EXPECT_TRUE(theirs.userID == botId || theirs.userID == secondId) << theirs.userID;
  const std::string flagLine =
      theirs.user.nick + " (" + Literal(RealTables().countriesData.countrydata[kCountry].name) + ")";
  ASSERT_TRUE(bob.Play(fmt::format(R"(tap baseHouse0
                                      expect get onlineInfo == {{"text":"{}"}}
                                      expect count Fence == 2
                                      expect audit == [])",
                                   flagLine)));
  bob.Shot("raided_bot");
  EXPECT_EQ(theirs.kvmrjson.ppl.size(), 4u);
}

// The fences go straight into the scene's record, one more than the server's limit, since tapping
// them in would only slow the test.
TEST(BotsTest, ABaseThatTheServerRefusesIsToldAsSuch) {
  TestServer server;
  ToolDesk desk(server, "bots");
  auto& tool = desk.Scene<BotsGenerator>();
  tool.login = "walls";
  tool.pass = "bot-pass-1";
  // The builder sets no limit on defences; the server does.
  tool.bot.jsonData.fncs.assign(db::kMaxBaseFences + 1, NewBotFence(FenceType::WoodWall));
  ASSERT_TRUE(desk.Play("tap Save"));
  ASSERT_TRUE(
      desk.Play(fmt::format(R"(expect get warningText == {{"text":"{}"}})", Tr("oerrorauth", {"PermissionDenied"}))));
  // An empty text means that nothing is stored at the path: the refused base left no part of
  // itself behind.
  EXPECT_EQ(server.Get({"kvmr", desk.Cloud().UserId()}), "");
}

}  // namespace
}  // namespace dunmere
