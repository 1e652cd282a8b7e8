#include "CombatYard.h"

namespace dunmere {
namespace {

using FighterTest = CombatYard;

TEST_F(FighterTest, HisStyleSaysWhetherHeFalls) {
  const struct {
    Motion motion;
    bool hasGravity;
    bool falls;
  } cases[] = {
      {Motion::Dynamic, true, true},
      {Motion::Dynamic, false, false},
      {Motion::Kinematic, true, false},
  };
  Open();
  for (const auto& [motion, hasGravity, falls] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(motion) << " " << hasGravity);
    Drill& drill = Survivor(GunType::Bat, -10, 0, {.motion = motion, .hasGravity = hasGravity});
    drill.isFighting = false;
    drill.position.y = -1;
    RunSeconds(1);
    EXPECT_EQ(drill.Position().y < -1.5f, falls);
    if (!falls) EXPECT_NEAR(drill.Position().y, -1, 1e-4f);
    Clear();
  }
}

TEST_F(FighterTest, AWalkInTwoDimensionsKeepsItsPaceAndEndsExactlyOnItsSpot) {
  const struct {
    Vec2 to;
    float walkSpeed;
  } cases[] = {
      {{-7.3f, -1.17f}, 4}, {{-12.01f, -2.9f}, 4}, {{-10, -1}, 0.8f}, {{-10.1f, -1}, 0.8f}, {{-10, -1}, 4},
  };
  Open();
  for (const auto& [to, walkSpeed] : cases) {
    SCOPED_TRACE(testing::Message() << to.x << " " << to.y << " at " << walkSpeed);
    Drill& drill = Survivor(GunType::Bat, -10, 0, {.hasGravity = false, .walkSpeed = walkSpeed});
    drill.isFighting = false;
    drill.position.y = -1;
    RunFrames(1);
    const Vec2 from = drill.Position();
    const float step = walkSpeed * Time::kFrameSeconds;
    const int frames = static_cast<int>(std::ceil((to - from).Length() / step - 1e-4f));
    int walked = 0;
    for (; !drill.WalkTowards(to) && walked < 1000; ++walked) {
      EXPECT_NEAR((drill.Position() - from).Length(), step * static_cast<float>(walked + 1), 1e-3f);
      RunFrames(1);
    }
    EXPECT_EQ(walked + 1, std::max(frames, 1));
    EXPECT_EQ(drill.Position(), to);
    RunFrames(5);
    EXPECT_EQ(drill.Position(), to) << "he stays where he arrived";
    Clear();
  }
}

}  // namespace
}  // namespace dunmere
