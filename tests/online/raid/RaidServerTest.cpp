#include <gtest/gtest.h>

#include "core/Text.h"
#include "data/records/RecordJson.h"
#include "online/raid/OnlineRaid.h"
#include "support/GameData.h"
#include "support/Seat.h"

namespace dunmere {
namespace {

/// Players on one server, where one raids what another has built.
class RaidServer : public testing::Test {
 protected:
  KVMRJSON Stored(Seat& seat) { return OrFatal(FromJson<KVMRJSON>(server.Get({"kvmr", seat.UserId()}))); }

  static KVMRJSON Night(int day) {
    KVMRJSON base = FirstRunBase();
    base.day = day;
    base.isd = false;
    return base;
  }

  TestServer server;
};

constexpr int kCountry = 83;

TEST_F(RaidServer, AnotherPlayersBaseIsRaidedWithTheTurretsHeBuiltAndNothingIsWrittenBack) {
  // Ann builds a generator, a wall and a turret at night, and quits, which saves her base.
  KVMRJSON workshop = Night(6);
  workshop.wood = workshop.stn = workshop.mtl = 900;
  workshop.dtl = 100;
  workshop.blts = 400;
  // She fights with a bat, so that only her turret spends her bullets.
  workshop.guns = {{GunType::Bat, workshop.ppl[0].id, 100, 0}};
  Seat ann(server, "ann", workshop);
  ann.Register({.nick = "Ann", .cntr = kCountry, .indx = "0.99"});
  ASSERT_TRUE(ann.Play(R"(enter OnlineHome
                          until buildButton 10
                          tap buildButton
                          tap buildgeneratorButton
                          tap buildwoodwallButton
                          tap buildturretButton
                          key Escape
                          tap PauseOpen
                          tap QuitOpen
                          tap QuitYes
                          until OpenOnline 20)"));
  const KVMRJSON built = Stored(ann);
  ASSERT_GE(built.gen, 1);
  ASSERT_TRUE(
      std::ranges::any_of(built.fncs, [](const OnlineFences& fence) { return fence.type == FenceType::Turret; }));
  const std::string annBefore = server.Get({"kvmr", ann.UserId()});

  // Bob raids. Ann's is the only other base on the server: the map's first base is hers, the others are made up.
  KVMRJSON squad = Night(9);
  squad.raid = true;
  squad.rdtm = 14;
  squad.blts = 3000;
  squad.meds = 30;
  squad.ppl[0].st = squad.ppl[0].hp = squad.ppl[0].lv = 5;
  squad.ppl[0].lvl = 16;
  // A blade takes him past her turret.
  squad.guns = {{GunType::Katana, squad.ppl[0].id, 100, 2}};
  Seat bob(server, "bob", squad);
  bob.Register({.nick = "Bob", .cntr = 1, .indx = "0.00"});
  ASSERT_TRUE(bob.OpenRaidMap());
  ASSERT_TRUE(bob.RedrawMapUntilABase());
  const std::string flagLine = "Ann (" + Literal(RealTables().countriesData.countrydata[kCountry].name) + ")";
  ASSERT_TRUE(bob.Play(fmt::format(R"(tap baseHouse0
                                      expect get onlineInfo == {{"text":"{}"}}
                                      expect count Fence == {}
                                      expect audit == [])",
                                   flagLine, built.fncs.size())));
  bob.Shot("raided_base");
  const auto& raid = dynamic_cast<const OnlineRaid&>(bob.GetGame().CurrentScene());
  const Opponent& theirs = raid.Houses().Opponents().at(0);
  EXPECT_EQ(theirs.userID, ann.UserId());
  const int theirBullets = theirs.kvmrjson.blts;

  ASSERT_TRUE(bob.Play(R"(tap attackButton
                          tap AttackTakeAll
                          tap AttackStart
                          until awardPanel 600
                          expect audit == [])"));
  bob.Shot("raid_result");
  EXPECT_LT(theirs.kvmrjson.blts, theirBullets) << "her turret fired";
  EXPECT_EQ(bob.Live().t5p, 1) << "the base was won";
  ASSERT_TRUE(bob.Play("tap AwardOK\ntap GoHomeAsk\ntap GoHome\nuntil peopleButton 20"));

  // A real base earns a rating: one defender, squared. Ann's base is as she left it.
  EXPECT_EQ(OrFatal(FromJson<OnlineUser>(server.Get({"users", bob.UserId()}))).sc, 1);
  EXPECT_EQ(Stored(bob).t5p, 1);
  EXPECT_EQ(server.Get({"kvmr", ann.UserId()}), annBefore);
}

TEST_F(RaidServer, ALostServerStopsTheWayHomeWithoutLeavingTheRaid) {
  KVMRJSON squad = Night(9);
  squad.raid = true;
  squad.rdtm = 14;
  Seat bob(server, "bob", squad);
  ASSERT_TRUE(bob.OpenRaidMap());
  server.Stop();
  ASSERT_TRUE(bob.Play(R"(tap GoHomeAsk
                          tap GoHome
                          until lostConnectText 10
                          expect scene == "OnlineRaid"
                          expect audit == []
                          pref Lang "RU"
                          expect audit == []
                          pref Lang "DE"
                          expect audit == []
                          tap LostConnection
                          until OpenOnline 10)"));
}

}  // namespace
}  // namespace dunmere
