/*
 * Checks how a raid room is furnished and where the figures stand in it. DrawRoomLook picks the
 * floor, the wall and the furniture at random, and PlaceTeam gives the members of the raid their
 * lanes in the order player first, then the people list.
 */
#include <gtest/gtest.h>

#include <map>

#include "classic/ClassicHome.h"
#include "classic/raid/RoomLook.h"

namespace dunmere::classic {
namespace {

TEST(RoomLook, ARoomHasItsFurnitureInItsPlaces) {
  Random random(3);
  std::map<bool, int> pieces;
  for (int room = 0; room < 200; ++room) {
    const RoomLook look = DrawRoomLook(random);
    EXPECT_LT(look.floor, kFloorLooks);
    EXPECT_LT(look.wall, kWallLooks);
    EXPECT_LE(look.pieces.size(), 7);
    for (const FurniturePiece& piece : look.pieces) {
      ++pieces[piece.hanging];
      EXPECT_LT(piece.look, piece.hanging ? kHangingLooks : kStandingLooks);
      EXPECT_GE(piece.x, -7.55f);
      EXPECT_LE(piece.x, 6.99f);
    }
  }
  // Each of the seven places is taken about one time in two.
  EXPECT_NEAR(pieces[false], 400, 60);
  EXPECT_NEAR(pieces[true], 300, 60);
}

TEST(RoomLook, FiguresStandOnTheirLanes) {
  // The order grows by 60 for each unit further down, so nearer figures cover those behind.
  EXPECT_EQ(ZombieDrawOrder(-2.41f), 100);
  EXPECT_EQ(ZombieDrawOrder(-2.91f), 130);
  EXPECT_EQ(ZombieDrawOrder(-3.41f), 160);

  KVMRXML record = TestHome(3);
  record.player.inRaid = true;
  for (People& person : record.people) person.inRaid = true;
  // He must not use up a lane: the next person gets lane 3, not 4.
  record.people[1].inRaid = false;
  Random random(5);
  const std::vector<TeamSpot> spots = PlaceTeam(record, random);
  ASSERT_EQ(Count(spots), 3);
  EXPECT_EQ(spots[0].person, &record.player);
  EXPECT_EQ(spots[1].person, &record.people[0]);
  EXPECT_EQ(spots[2].person, &record.people[2]);
  const float tops[] = {-2.41f, -2.61f, -2.81f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(spots[i].lane, i + 1);
    EXPECT_TRUE(spots[i].position.x >= 4.71f && spots[i].position.x <= 7.71f);
    EXPECT_LE(spots[i].position.y, tops[i]);
    EXPECT_GE(spots[i].position.y, tops[i] - 0.2f - 1e-6f);
  }
  record.player.inRaid = false;
  EXPECT_EQ(PlaceTeam(record, random).front().lane, 1);
}

}  // namespace
}  // namespace dunmere::classic
