/*
 * Plays a whole raid on a spoilt record through a test server: the record is stored for one user,
 * another signs in, raids that base, picks a gun and goes home. The save that reaches the server
 * is then read back and checked, as is the raided player's own record. The script's steps build on
 * one another, so each stage must pass before the next has any meaning.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "Playtest.h"
#include "data/records/RecordJson.h"
#include "online/outing/HostileRecord.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

/// Small enough for a squad to beat, and wrong in every way that the entry check and the raid must mend.
constexpr std::string_view kHostileBase =
    R"({"day":"x","blts":-5,"meds":-1,"rms":99,"tls":"x","gen":-3,"bn":1,)"
    R"("bnt":"<color=red><size=200>BIG</size>\n\u0007 banner","zmbs":"many","wnt":5,"trdr":[],"cards":{"free":7},)"
    R"("ppl":[{"name":"<b>A","skin":999,"id":"c1","posx":"9000","posy":"-9000","st":50,"hp":-5,"lv":"x",)"
    R"("lvl":1e9,"exp":"NaN","spec":77},{"id":"c2","posx":"-1e30","posy":"inf"}],)"
    R"("guns":[{"gun":200,"own":"c1","hp":0,"lvl":99},{"gun":3,"own":"c1","hp":0,"lvl":99},)"
    R"({"gun":30,"own":"nobody","hp":-1000,"lvl":-7},{"gun":"AK47","own":"","hp":"100","lvl":1e12}],)"
    R"("fncs":[{"hp":"inf","dmg":"-50","type":2,"posx":"500","posy":"-3"},)"
    R"({"hp":"1","dmg":"1e9","type":8,"posx":"-500","posy":"NaN"},{"type":77}]})";

// Each of the three guns names one of the three people as its owner by id. The count of four guns
// at the end rests on these three.
constexpr std::string_view kSquad =
    R"({"isd":false,"day":9,"rms":4,"raid":true,"rdtm":14,"blts":2000,"meds":60,"ppl":[)"
    R"({"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","st":6,"hp":8,"lv":4,"lvl":19,"exp":"0.00"},)"
    R"({"name":"Mara","skin":10,"id":"mara0000","posx":"4.600","posy":"-3.795","st":6,"hp":8,"lv":4,"lvl":19,"exp":"0.00"},)"
    R"({"name":"Otis","skin":17,"id":"otis0000","posx":"5.200","posy":"-3.795","st":6,"hp":8,"lv":4,"lvl":19,"exp":"0.00"}],)"
    R"("guns":[{"gun":30,"own":"riley000","hp":95,"lvl":3},{"gun":30,"own":"mara0000","hp":95,"lvl":3},)"
    R"({"gun":30,"own":"otis0000","hp":95,"lvl":3}]})";

/// Set RAID_SHOTS to a folder to look at the screens.
void Shot(Playtest& playtest, const std::string& name) {
  // The variable is unset in an ordinary run, getenv then gives null and no picture is taken.
  if (const char* folder = std::getenv("RAID_SHOTS")) {
    EXPECT_TRUE(playtest.Run(fmt::format("shot {}/{}.png", folder, name)));
  }
}

TEST(HostileRaid, AHostilePlayersBaseIsRaidedThroughTheServerAndHisGunComesHomeClean) {
  // The server and the folder are made before the playtest and so outlive it, since locals are
  // destroyed in reverse order. Both records must be stored before the script signs in.
  TestServer server;
  server.Put({"users", "cheat"}, HostileProfileJson());
  server.Put({"kvmr", "cheat"}, std::string(kHostileBase));
  TempFolder folder;
  server.PointHere(folder.Path());
  Playtest playtest(PlaytestOptions{.dataFolder = folder.Path()});

  // The squad goes in as an argument, so its braces need no doubling; a literal brace in the
  // script text itself would.
  ASSERT_TRUE(playtest.RunScript(fmt::format(R"(base {}
      pref TutorH3 1
      signin
      enter OnlineHome
      until peopleButton 10
      tap raidButton
      tap forestButton
      until mapPanel 10
      expect audit == []
      tap baseHouse0
      expect audit == [])",
                                             kSquad)));
  Shot(playtest, "hostile_base");
  // The long limit on the wait covers the whole fight, which the script does not steer.
  ASSERT_TRUE(playtest.RunScript(R"(tap attackButton
      tap AttackTakeAll
      tap AttackStart
      until awardgunPanel 400
      expect audit == [])"));
  Shot(playtest, "hostile_award");
  // The one that was stored as the wrong kind of everything.
  ASSERT_TRUE(playtest.RunScript(R"(tap check#2
      tap CloseAwardGun
      until AwardOK 5
      tap AwardOK
      tap PauseOpen
      tap PauseClose
      tap GoHomeAsk
      tap GoHome
      until peopleButton 20)"));

  CloudClient& cloud = playtest.player.GetGame().carrier.cloud;
  // Read under the id the player has after signing in, so this is what the server holds and not
  // what the game has in memory.
  const std::string stored = server.Get({"kvmr", cloud.UserId()});
  const KVMRJSON saved = OrFatal(FromJson<KVMRJSON>(stored));
  // Nothing that the entry check would have to mend.
  EXPECT_EQ(ToJson(saved), ToJson(OrFatal(FromJson<KVMRJSON>(ToJson(saved)))));
  // The squad's three guns and the one taken. Stops the test on failure, as the checks below take
  // the last gun for the award.
  ASSERT_EQ(Count(saved.guns), 4);
  const OnlineGuns& award = saved.guns.back();
  EXPECT_TRUE(InRange(award.gun));
  EXPECT_EQ(award.own, "");
  // Whatever the raided record said, such as a level of 1e12, the gun arrives with a condition
  // from 25 to 100 and a level from 0 to 10.
  EXPECT_THAT(award.hp, testing::AllOf(testing::Ge(25), testing::Le(100)));
  EXPECT_THAT(award.lvl, testing::AllOf(testing::Ge(0), testing::Le(10)));
  // The raided player keeps his record as it was.
  EXPECT_EQ(server.Get({"kvmr", "cheat"}), kHostileBase);
}

}  // namespace
}  // namespace dunmere
