#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Playtest.h"
#include "data/records/RecordJson.h"
#include "online/ride/OnlineRide.h"
#include "online/ride/RideThings.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

/// A night with the car and three roads, and `people` survivors, each with his gun.
std::string Night(int people, bool hasClover) {
  const std::string_view names[] = {"Riley", "Mara"};
  std::string ppl;
  std::string guns;
  for (int i = 0; i < people; ++i) {
    const std::string id = fmt::format("{:0<8}", names[i]);
    ppl += fmt::format(R"({}{{"name":"{}","skin":{},"id":"{}","lvl":7,"exp":"0.00"}})", i ? "," : "", names[i],
                       3 + 7 * i, id);
    guns += fmt::format(R"({}{{"gun":0,"own":"{}","hp":90,"lvl":1}})", i ? "," : "", id);
  }
  return fmt::format(R"({{"isd":false,"day":6,"car":1,"fuel":300,"clvr":{},"rdtm":3,"city":0,"raid":false,)"
                     R"("rds":[30,75,149],"ppl":[{}],"guns":[{}]}})",
                     hasClover, ppl, guns);
}

/// From the home at night onto the shortest road.
std::string ToTheRide(int people, bool hasClover) {
  return fmt::format(R"(base {}
      pref TutorH3 1
      enter OfflineHome
      until carmodesButton 10
      tap carmodesButton
      tap rideButton
      tap ridesButtons#0
      until accButton 20)",
                     Night(people, hasClover));
}

/// A ride on the shortest road, driven from the code as a finger on the pedal would.
class RideScene : public testing::Test {
 protected:
  void Begin(int people, bool hasClover) {
    ASSERT_TRUE(playtest.RunScript(ToTheRide(people, hasClover)));
    ride = dynamic_cast<OnlineRide*>(&playtest.player.GetGame().CurrentScene());
    ASSERT_TRUE(ride && ride->Car());
    car = ride->Car();
    car->CarAccelerate();
    Wait(2);
    car->CarAccelerate();
  }
  void Wait(float seconds) { ASSERT_TRUE(playtest.Run(fmt::format("wait {}", seconds))); }
  /// Drives on until `done`, for at most a minute.
  void DriveUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 600 && !done(); ++step) Wait(0.1f);
    ASSERT_TRUE(done());
  }
  /// Wrecks the car on the next thing that it meets.
  void Wreck() {
    car->carHP = 0.5f;
    DriveUntil([this] { return car->IsDead(); });
  }
  std::string Get(const std::string& command) { return playtest.Run(command).value_or("failed"); }
  bool IsVisible(const std::string& name) { return Get("get " + name).find(R"("visible":true)") != std::string::npos; }

  TempFolder folder;
  Playtest playtest{PlaytestOptions{.dataFolder = folder.Path()}};
  OnlineRide* ride = nullptr;
  CarController* car = nullptr;
};

// Whatever the window's shape, the car waits whole in view at the start, with the road ahead of it.
TEST(RideView, ShowsTheWholeCarAtTheStartInAnyWindow) {
  // The car from bumper to bumper, and from its wheels to its roof rack, around its middle.
  constexpr Rect kCar{{-2.1f, -1}, {2.1f, 1.1f}};
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{800, 1280}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    TempFolder folder;
    Playtest playtest{{.dataFolder = folder.Path(), .size = size}};
    ASSERT_TRUE(playtest.RunScript(ToTheRide(1, false)));
    const auto* ride = dynamic_cast<OnlineRide*>(&playtest.player.GetGame().CurrentScene());
    ASSERT_TRUE(ride && ride->Car());
    const Rect view = ride->world.camera.Visible();
    const Vec2 car = ride->Car()->Position();
    EXPECT_LE(view.min.x, car.x + kCar.min.x);
    EXPECT_GE(view.max.x, car.x + kCar.max.x + 4) << "and some of the road ahead";
    EXPECT_LE(view.min.y, car.y + kCar.min.y);
    EXPECT_GE(view.max.y, car.y + kCar.max.y);
  }
}

TEST_F(RideScene, AWreckWithoutACloverEndsTheGameOnceTheRideIsTold) {
  Begin(1, false);
  const auto canQuit = [this] {
    EXPECT_TRUE(playtest.Run("tap PauseOpen"));
    const bool isOffered = IsVisible("QuitOpen");
    EXPECT_TRUE(playtest.Run("tap PauseClose"));
    return isOffered;
  };
  EXPECT_TRUE(canQuit());
  ASSERT_TRUE(playtest.Run("tap GoHomeOpen"));
  Wreck();
  // The panels follow the car in the next frame.
  Wait(0.1f);
  EXPECT_FALSE(IsVisible("awardPanel")) << "the car burns first";
  // The driver cannot walk away from a burning car, nor be saved by a quit.
  EXPECT_FALSE(IsVisible("GoHomeOpen"));
  EXPECT_FALSE(IsVisible("homePanel"));
  EXPECT_FALSE(canQuit());
  Wait(2.5f);
  EXPECT_TRUE(IsVisible("awardPanel"));
  EXPECT_TRUE(IsVisible("gameoverPanel"));
  EXPECT_FALSE(IsVisible("secondChancePanel"));
  // The game over has begun the base anew, and saved it.
  const KVMRJSON* stored = playtest.player.Snapshot();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->day, 0);
  EXPECT_FALSE(stored->ppl.empty());
  EXPECT_TRUE(std::ranges::none_of(stored->ppl, [](const OnlinePeople& person) { return person.name == "Riley"; }));
}

// While the second chance is asked, nothing is saved and the result panel's way home cannot be taken: the base on
// file is still the one that left for the ride, with its driver.
TEST_F(RideScene, AWreckWithACloverAsksTheSecondChanceAboveTheResultAndSavesNothingUntilAnswered) {
  Begin(1, true);
  Wreck();
  Wait(2.5f);
  ASSERT_TRUE(IsVisible("secondChancePanel"));
  EXPECT_TRUE(IsVisible("awardPanel"));
  EXPECT_FALSE(playtest.Run("tap AwardOK")) << "the question is on top";
  ASSERT_TRUE(playtest.Run("wait 1"));
  EXPECT_EQ(Get("scene"), R"("OnlineRide")");
  const KVMRJSON* waiting = playtest.player.Snapshot();
  ASSERT_TRUE(waiting);
  ASSERT_EQ(waiting->ppl.size(), 1u);
  EXPECT_EQ(waiting->fuel, 300) << "the home's save before the ride";

  ASSERT_TRUE(playtest.RunScript("tap SecondChanceYes\nuntil peopleButton 20"));
  EXPECT_EQ(Get("scene"), R"("OnlineHome")");
  const KVMRJSON* back = playtest.player.Snapshot();
  ASSERT_TRUE(back);
  // The base as it was once the fuel was paid, at night, without its clover: the fuel is not given back.
  EXPECT_EQ(back->fuel, 270);
  EXPECT_EQ(back->rds, (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(back->ppl.size(), 1u);
  EXPECT_EQ(back->ppl[0].name, "Riley");
  EXPECT_EQ(back->guns.size(), 1u);
  EXPECT_FALSE(back->clvr);
  EXPECT_TRUE(back->raid);
  EXPECT_EQ(back->rdtm, 8);
  EXPECT_GE(back->city, 5);
  EXPECT_LT(back->city, 36);
}

// The car meets a box right on the finish line with its last health: it burns, rolls over the line, and the ride is
// lost, once.
TEST_F(RideScene, ACarThatDiesOnTheFinishLineLosesTheRideOnce) {
  Begin(2, false);
  ASSERT_EQ(ride->world.FindAll<RideFinish>().size(), 1u);
  const float finishX = ride->world.FindAll<RideFinish>()[0]->Position().x;
  DriveUntil([&] { return car->Position().x > finishX - 4; });
  car->carHP = 0.5f;
  RideBox& box = ride->world.Spawn<RideBox>("ride/crate");
  box.position = {finishX - 0.2f, kRideFlatY + 0.4f};
  DriveUntil([this] { return car->IsDead(); });
  DriveUntil([&] { return car->Position().x > finishX + 0.5f; });
  EXPECT_FALSE(car->HasFinished());
  Wait(3);
  EXPECT_TRUE(IsVisible("awardPanel"));
  const KVMRJSON* record = playtest.player.Record();
  ASSERT_TRUE(record);
  ASSERT_EQ(record->ppl.size(), 1u) << "one driver lost, and nothing found";
  EXPECT_EQ(record->t9p, 0);
  EXPECT_EQ(record->guns.size(), 1u);
  const KVMRJSON* stored = playtest.player.Snapshot();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ppl.size(), 1u);
  EXPECT_EQ(stored->fuel, 270);
}

}  // namespace
}  // namespace dunmere
