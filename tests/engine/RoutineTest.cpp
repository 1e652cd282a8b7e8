/*
 * Runs coroutines on spawned objects and steps the world to see when they wait, wake, stop and
 * fail. The small routines write to a shared log, so its text gives the order of events. Run
 * carries a routine to its first wait at once, which is why letters appear before any frame.
 */
#include <gmock/gmock.h>

#include "engine/anim/Tween.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

using RoutineTest = WorldTest;

Routine Write(std::string* log, char letter, Seconds wait) {
  *log += letter;
  co_await wait;
  *log += '.';
}

Routine WriteTwice(std::string* log) {
  co_await Write(log, 'a', Seconds(1));
  co_await Write(log, 'b', Seconds(0));
  co_await Frames(2);
  *log += '!';
}

Routine StopItself(RoutineHandle* self, std::string* log) {
  co_await Frames(1);
  // Stopping takes hold at the next wait: 's' is still written, 'x' never.
  self->Stop();
  *log += 's';
  co_await Write(log, 'x', Seconds(0));
}

Routine Await(RoutineHandle other, std::string* log) {
  co_await other;
  *log += '!';
}

Routine Throw() {
  co_await Frames(1);
  throw FatalError("missing");
}

Routine AwaitThrow() { co_await Throw(); }

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndFramesDoNot) {
  std::string log;
  world.Spawn().Run(WriteTwice(&log));
  EXPECT_EQ(log, "a");
  engine.time.scale = 2;
  // One second at double speed takes 15 frames, so 14 are too few.
  RunFrames(14);
  EXPECT_EQ(log, "a");
  RunFrames(1);
  EXPECT_EQ(log, "a.b");
  engine.time.scale = 0;
  RunFrames(2);
  EXPECT_EQ(log, "a.b.");
  RunFrames(1);
  EXPECT_EQ(log, "a.b.!");
}

TEST_F(RoutineTest, EndsWhenStoppedOrOrphanedAndWakesWhoAwaitsIt) {
  std::string log;
  RoutineHandle self;
  // The handle is filled in only after Run returns, so the routine waits a frame before using it.
  self = world.Spawn().Run(StopItself(&self, &log));
  Object& doomed = world.Spawn();
  world.Spawn().Run(Await(doomed.Run(Write(&log, 'd', Seconds(1))), &log));
  doomed.DestroyAfter(0.5f);
  RunSeconds(2);
  EXPECT_EQ(log, "ds!");
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, AnErrorInANestedRoutineReachesTheFrameLoop) {
  world.Spawn().Run(AwaitThrow());
  EXPECT_THROW(RunFrames(1), FatalError);
}

TEST_F(RoutineTest, ATweenEndsExactlyOnItsTarget) {
  std::vector<float> seen;
  world.Spawn().Run(Tween(0.09f, Ease::Linear, [&](float t) { seen.push_back(t); }));
  RunFrames(10);
  // Frames of 1/30 second over 0.09 give steps of 0.37; the fourth is cut to 1.
  EXPECT_THAT(seen, testing::ElementsAre(0, testing::FloatNear(0.37f, 0.01f), testing::FloatNear(0.74f, 0.01f), 1));
}

}  // namespace
}  // namespace dunmere
