/*
 * Checks the moving scenery behind a base: the sky's colours, the weather with its sounds, and the
 * camera that a drag, a reveal or a shake moves. The tests set timers or the pointer directly, run
 * a number of frames and read the state that results.
 */
#include "scenery/OnlineSwipe.h"
#include "scenery/Weather.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

class SceneryTest : public WorldTest {
 protected:
  Backdrop& backdrop = world.Spawn<Backdrop>();
  OnlineSwipe& swipe = world.Spawn<OnlineSwipe>();
};

TEST_F(SceneryTest, AFlashOutlastsNeitherAFadeNorAPause) {
  const Color day = backdrop.Colors().zenith;
  backdrop.SetNight(true);
  backdrop.Flash(0.15f);
  backdrop.Run(backdrop.DaySky());
  // The fade to day is still under way after 48 frames and done after 50, when no trace of the
  // flash may be left in the colours.
  RunFrames(48);
  EXPECT_LT(backdrop.daylight, 1);
  RunFrames(2);
  EXPECT_EQ(backdrop.Colors().zenith, day);

  backdrop.Flash(0.15f);
  EXPECT_NE(backdrop.Colors().zenith, day);
  engine.time.scale = 0;
  // With game time stopped, the flash has to go instead of staying on the screen for the whole
  // pause.
  RunFrames(6);
  EXPECT_EQ(backdrop.Colors().zenith, day);
}

TEST_F(SceneryTest, AShowerThundersOnlyAtNightAndEndsInSilence) {
  auto& weather = world.Spawn<Weather>(backdrop);
  weather.timetorain = 0;
  RunFrames(40);
  ASSERT_TRUE(weather.isRain);
  EXPECT_EQ(Count(engine.audio.Heard()), 1);

  // Thunder is due, yet by day only the rain is heard; after nightfall the same wait adds a second
  // sound.
  weather.timetothunder = 0;
  RunFrames(10);
  EXPECT_EQ(Count(engine.audio.Heard()), 1);
  backdrop.SetNight(true);
  RunFrames(10);
  EXPECT_EQ(Count(engine.audio.Heard()), 2);

  // While it rains, the same timer ends the shower.
  weather.timetorain = 0;
  RunSeconds(4);
  EXPECT_TRUE(engine.audio.Heard().empty());
  EXPECT_EQ(backdrop.overcast, 0);
}

TEST_F(SceneryTest, TheViewFollowsADragAndStaysInsideItsBounds) {
  const auto dragTo = [&](float x) {
    world.pointer = {.isHeld = true, .pixel = {x, 500}};
    RunFrames(1);
  };
  // The first held frame only sets where the drag starts. Moving 108 pixels left from there takes
  // the camera 1 unit right.
  dragTo(1000);
  dragTo(892);
  EXPECT_NEAR(world.camera.position.x, 1, 1e-3f);
  dragTo(-5000);
  EXPECT_NEAR(world.camera.Visible().max.x, 16, 1e-3f);

  swipe.isEnabled = false;
  // The pointer moves while the swipe is off. Measured from the old -5000, the next drag would
  // throw the view some 55 units back.
  dragTo(1000);
  swipe.isEnabled = true;
  dragTo(1000);
  EXPECT_NEAR(world.camera.Visible().max.x, 16, 1e-3f);

  world.pointer.isHeld = false;
  // At 108 pixels a unit this view is about 37 units wide, more than the bounds hold, so it is
  // centred.
  engine.screenSize = {4000, 1080};
  RunFrames(1);
  EXPECT_EQ(world.camera.position.x, 0);
}

TEST_F(SceneryTest, ARevealedAreaGlidesIntoViewUnlessInViewOrDragged) {
  swipe.heights = OnlineSwipe::Heights{-20, 20};
  RunFrames(1);
  const Vec2 start = world.camera.position;
  // This area is already in view, so the camera must not stir.
  swipe.Reveal(Rect::FromCentre(start + Vec2{1, 0}, {1, 1}));
  RunFrames(30);
  EXPECT_EQ(world.camera.position, start);

  // Down and along, as far as the bounds let it: past the right one, the view stops at it.
  swipe.Reveal(Rect::FromCentre({40, -12}, {4, 3}));
  RunFrames(2);
  EXPECT_GT(world.camera.position.x, start.x);
  EXPECT_LT(world.camera.position.y, start.y);
  RunSeconds(3);
  EXPECT_NEAR(world.camera.Visible().max.x, 16, 1e-3f);
  EXPECT_NEAR(world.camera.position.y, -12, 1e-3f);

  swipe.Reveal(Rect::FromCentre({-10, 10}, {4, 3}));
  RunFrames(2);
  world.pointer = {.isHeld = true, .pixel = {500, 500}};
  RunFrames(1);
  // Holding the pointer ends the glide for good: after the release the view stays here.
  const Vec2 held = world.camera.position;
  world.pointer.isHeld = false;
  RunSeconds(2);
  EXPECT_EQ(world.camera.position, held);
}

TEST_F(SceneryTest, AShakeIgnoresASecondAndEndsWhereItBegan) {
  const Vec2 start = world.camera.position;
  swipe.DoShake(0.1f);
  RunFrames(3);
  EXPECT_NE(world.camera.position, start);
  // Had this longer shake replaced the first, the camera would still be moving ten frames later.
  swipe.DoShake(1);
  RunFrames(10);
  EXPECT_EQ(world.camera.position, start);
}

}  // namespace
}  // namespace dunmere
