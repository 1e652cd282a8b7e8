/*
 * Builds the house for different numbers of rooms and checks it from outside, by casting into its
 * physics and by drawing it. Rooms come two to a floor, and the slabs, lifts, drag area and
 * laboratory follow from that. The same House is reloaded throughout, so each load has to replace
 * what the one before had built.
 */
#include "online/combat/house/House.h"

#include "data/records/KVMRJSON.h"
#include "engine/draw/DrawList.h"
#include "online/combat/Layers.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

class HouseTest : public WorldTest {
 protected:
  bool Finds(int floor, Layers layer) const {
    // The circle sweeps the whole floor from left to right at the height of somebody standing on
    // it.
    return bool(world.physics.CircleCast({-20, kFloorY[floor] + kStandingHeight}, 0.2f, {1, 0}, 100, layer));
  }

  House& house = world.Spawn<House>();
};

TEST_F(HouseTest, AFloorHasItsSlabAndLiftsOnlyOnceItHasARoom) {
  constexpr std::array kDragHeights = {2.5f, 2.5f, 4.f, 4.f, 5.5f, 5.5f, 7.f, 7.f};
  // Going from 8 back to 2 checks that floors and lifts also disappear.
  for (const int rooms : {1, 2, 3, 4, 5, 6, 7, 8, 2}) {
    SCOPED_TRACE(rooms);
    house.LoadRooms(rooms);
    RunFrames(1);
    // Two rooms fill a floor: 1 and 2 give floor 0, 3 and 4 floor 1, and 7 and 8 floor 3.
    const int top = (rooms - 1) / 2;
    EXPECT_NEAR(5 - world.physics.Raycast({2, 5}, {0, -1}, 20, kFloorLayers).distance, kFloorY[top], 0.02f);
    EXPECT_NEAR(house.RoomCollider().Height(), kDragHeights[rooms - 1], 1e-4f);
    for (int floor = 0; floor < kFloorCount; ++floor) {
      // A lift up is on each floor below the top one, and a lift down on each floor above the
      // ground up to the top.
      EXPECT_EQ(Finds(floor, kDoorLayer), floor < top);
      EXPECT_EQ(Finds(floor, kDoorDownLayer), floor > 0 && floor <= top);
      EXPECT_FALSE(Finds(floor, kRoomsLayer));
    }
  }
}

TEST_F(HouseTest, AFullBaseDrawsAtEverySizeAndGetsItsLaboratoryWithTheTopFloor) {
  // The banner's text has an unclosed tag and a byte that isn't valid UTF-8, and drawing has to
  // get through both.
  KVMRJSON base{
      .ant = 3, .car = 1, .safe = 1, .bn = 1, .bnt = "<color=red>\xff", .tls = 2, .stnk = 1, .zgn = 2, .gle = 4};
  for (base.rms = 1; base.rms <= kMaxRooms; ++base.rms) {
    house.Load(base);
    RunFrames(1);
    DrawList list(engine.screenSize);
    world.Draw(list);
    EXPECT_LE(Count(list.Batches()), 3);
    EXPECT_EQ(house.HasLaboratory(), base.rms >= 7);
  }
  for (int i = 0; i <= static_cast<int>(Building::Antenna); ++i) {
    EXPECT_TRUE(engine.atlases.Has(PictureOf(static_cast<Building>(i)))) << i;
  }
}

}  // namespace
}  // namespace dunmere
