/*
 * Opens the rating table in the online home scene and checks its rows, the player's own score and
 * what happens without a connection. The fixture stores two rivals, gives the game a night base
 * and signs the player in before a script enters the scene.
 */
#include <gtest/gtest.h>

#include "Playtest.h"
#include "support/GameData.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

/// A signed-in player at night, and two rivals in the table.
class Ratings : public testing::Test {
 protected:
  Ratings() {
    // The markup in this nick must appear in the table as plain text and not colour the row.
    server.Put({"rtngs", "first"}, R"({"nick":"<color=red>Max","cntr":60,"indx":"0.10","sc":900})");
    server.Put({"rtngs", "last"}, R"({"nick":"Zoe","cntr":9,"indx":"0.20","sc":3})");
    KVMRJSON base = FirstRunBase();
    base.day = 5;
    base.isd = false;
    carrier.loader.SetKVMRJSON(base);
    carrier.cloud.Initialize();
    carrier.cloud.CreateUser("ann@test", "secret-1");
    carrier.cloud.WaitUntilIdle();
  }

  void Play(std::string_view script) {
    const Result<> played = playtest.RunScript(script);
    ASSERT_TRUE(played) << played.error();
  }

  TempFolder folder;
  TestServer server;
  // The members are built in this order: the server has to be pointed to from the folder before
  // the game starts there, and carrier refers into that game.
  Settings settings = server.PointHere(folder.Path());
  Playtest playtest{{.dataFolder = folder.Path()}};
  Carrier& carrier = playtest.player.GetGame().carrier;
};

TEST_F(Ratings, ListThePlayerAmongTheOthersAndAreReadOnce) {
  // The scores 900, 40 and 3 put Ann second and move Zoe to third place.
  server.Put({"users", carrier.cloud.UserId()}, R"({"nick":"Ann","cntr":4,"indx":"0.50","sc":40})");
  Play(R"(enter OnlineHome
          until ratingButton
          tap ratingButton
          until ratingPanel 5
          expect get nick == {"text":"<color=red>Max"}
          expect get nick#1 == {"text":"Ann"}
          expect get place#2 == {"text":"3."}
          expect get ratingOwnItem == {"visible":true}
          expect get ratingMy == {"text":"Your score: 40"}
          expect audit == []
          tap RatingsClose)");
  // With the server gone, the table can open again only from what was read the first time.
  server.Stop();
  Play(R"(tap ratingButton
          expect get rating == {"text":"900"})");
}

TEST_F(Ratings, ShowAScoreOfZeroWithoutAProfile) {
  // No profile is stored for the player, so the two rivals are the only rows and the third stays
  // hidden.
  Play(R"(enter OnlineHome
          until ratingButton
          tap ratingButton
          until ratingPanel 5
          expect get nick#2 == {"visible":false}
          expect get ratingMy == {"text":"Your score: 0"})");
}

TEST_F(Ratings, StayClosedWhenTheConnectionIsLost) {
  Play("enter OnlineHome\nuntil ratingButton");
  server.Stop();
  Play(R"(tap ratingButton
          until lostConnectPanel 5
          expect get ratingPanel == {"visible":false})");
}

}  // namespace
}  // namespace dunmere
