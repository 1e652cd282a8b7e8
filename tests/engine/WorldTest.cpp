/*
 * Tests how objects, bodies, layers and drawing behave together as the world steps. Probe logs its
 * start and its contacts as characters, so one string shows what happened and in which order.
 * Changes such as Destroy, SetActive or a new position are followed by a few frames before their
 * effects are checked. The last two tests need no world and work on a Camera and a DrawList
 * directly.
 */
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include "engine/draw/DrawList.h"
#include "engine/draw/Texture.h"
#include "engine/world/ParallaxLocal.h"

namespace dunmere {
namespace {

using testing::ElementsAre;

constexpr Layers kWalls = 1;
constexpr Layers kWalkers = 2;

struct Probe : Object {
  Probe(World& world, Vec2 at, const BodyDef& def = {}) : Object(world), body(*this, def) { position = at; }

  void OnStart() override { log += 'S'; }
  void OnContactBegin(Object&) override { log += '['; }
  void OnContactEnd(Object&) override { log += ']'; }

  Body body;
  std::string log;
};

// A sensor without gravity stays exactly where it is put, so only the wall's leaving can end its
// contact.
constexpr BodyDef kWalker{
    .motion = Motion::Dynamic, .layer = kWalkers, .touches = kWalls, .isSensor = true, .gravityScale = 0};

TEST_F(WorldTest, AChildStartsWhenItsParentIsShownAndGoesWithIt) {
  Object& parent = world.Spawn();
  parent.SetActive(false);
  const Handle<Probe> child = world.Spawn<Probe>(Vec2{});
  child->SetParent(&parent);
  child->tag = "Surv";
  RunFrames(2);
  EXPECT_EQ(child->log, "");
  EXPECT_TRUE(world.FindByTag("Surv").empty());
  EXPECT_TRUE(world.physics.OverlapPoint({}, kWalls).empty());

  parent.SetActive(true);
  RunFrames(2);
  EXPECT_EQ(child->log, "S");
  parent.Destroy();
  // Destroy waits for the next frame, so the child can still be found here.
  EXPECT_THAT(world.FindByTag("Surv"), ElementsAre(child.Get()));
  RunFrames(1);
  EXPECT_FALSE(child);
}

TEST_F(WorldTest, AContactEndsHoweverTheOtherLeaves) {
  const std::function<void(Probe&)> ways[] = {
      [](Probe& wall) { wall.body.isEnabled = false; }, [](Probe& wall) { wall.SetActive(false); },
      [](Probe& wall) { wall.position.y = 100; }, [](Probe& wall) { wall.Destroy(); }};
  // Each way takes the wall out of reach, so the walls left over from earlier rounds do not touch
  // the next walker.
  for (const auto& leave : ways) {
    Probe& wall = world.Spawn<Probe>(Vec2{});
    Probe& walker = world.Spawn<Probe>(Vec2{0.3f, 0}, kWalker);
    // Overlaps the first walker, whose log must still show only the wall: walkers do not touch
    // each other.
    world.Spawn<Probe>(Vec2{0.4f, 0}, kWalker);
    RunFrames(5);
    leave(wall);
    RunFrames(5);
    EXPECT_EQ(walker.log, "S[]");
    EXPECT_EQ(walker.position.x, 0.3f);
  }
}

TEST_F(WorldTest, ADynamicBodyComesToRestWithoutDriftingSideways) {
  world.Spawn<Probe>(Vec2{}, BodyDef{.size = {10, 1}});
  // The offset sets the box apart from the object's position, and converting between the two must
  // not add rounding errors to x.
  Probe& figure = world.Spawn<Probe>(Vec2{1.234f, 3}, BodyDef{.motion = Motion::Dynamic, .offset = {0.1f, 0}});
  RunSeconds(3);
  EXPECT_NEAR(figure.position.y, 1, 0.03f);
  EXPECT_EQ(figure.position.x, 1.234f);
}

TEST_F(WorldTest, CastsFindTheNearestOnTheirLayersEvenFromInside) {
  Probe& far = world.Spawn<Probe>(Vec2{9, 0});
  // Its lower edge is at 0.1, so a ray along y 0 passes beneath and meets the far one, while a
  // circle of radius 0.2 hits it.
  Probe& near = world.Spawn<Probe>(Vec2{5, 0.6f});
  Probe& sensor = world.Spawn<Probe>(Vec2{}, kWalker);
  const Physics& physics = world.physics;

  EXPECT_EQ(physics.Raycast({}, {1, 0}, 50, kWalls).object, &far);
  EXPECT_EQ(physics.CircleCast({}, 0.2f, {1, 0}, 100, kWalls).object, &near);
  // The circle's front gets to 4.2, short of the box's edge at 4.5.
  EXPECT_FALSE(physics.CircleCast({}, 0.2f, {1, 0}, 4, kWalls));
  EXPECT_FALSE(physics.CircleCast({}, 0.2f, {-1, 0}, 100, kWalls));
  // Without a direction the ray is a point, and it finds the sensor it starts in.
  EXPECT_EQ(physics.Raycast({}, {}, 50, kAllLayers).object, &sensor);
  EXPECT_FALSE(physics.Raycast({NAN, 0}, {1, 0}, 50, kAllLayers));
  // In the order of spawning, not of distance.
  EXPECT_THAT(physics.OverlapCircle({}, 20, kAllLayers), ElementsAre(&far, &near, &sensor));
  EXPECT_THAT(physics.OverlapBox({{4, 0}, {6, 1}}, kAllLayers), ElementsAre(&near));
}

TEST_F(WorldTest, SetLayerMovesAWholeSubtreeAndNothingElse) {
  Object& root = world.Spawn();
  Object& child = world.Spawn();
  Probe& grandchild = world.Spawn<Probe>(Vec2{});
  Probe& stranger = world.Spawn<Probe>(Vec2{});
  child.SetParent(&root);
  grandchild.SetParent(&child);
  world.physics.SetLayer(kWalkers, root);
  EXPECT_THAT(world.physics.OverlapPoint({}, kWalkers), ElementsAre(&grandchild));
  EXPECT_THAT(world.physics.OverlapPoint({}, kWalls), ElementsAre(&stranger));
}

TEST_F(WorldTest, AParallaxLayerIsBackAtItsStartAfterOneTile) {
  auto& layer = world.Spawn<ParallaxLocal>("icons/food", 0, Vec2{3, 1});
  layer.scrollSpeed = 2;
  layer.tileSizeZ = 4;
  RunSeconds(2.5f);
  // 2.5 seconds at speed 2 make 5 units: one tile of 4, which leads back to 3, and 1 more to the
  // left.
  EXPECT_NEAR(layer.position.x, 2, 1e-3f);
}

TEST(MatchScreen, FitsTheWidthOfWideScreensAndTheHeightOfTallOnes) {
  // The first two show 10 units across, as in 5 * 1080 / 1920 = 2.8125. By that rule 1024 by 768
  // would get 3.75, but it gets 5 to fit the height.
  const std::pair<Vec2, float> cases[] = {{{2340, 1080}, 2.308f}, {{1920, 1080}, 2.8125f}, {{1024, 768}, 5}};
  for (const auto& [screen, halfHeight] : cases) {
    Camera camera(screen);
    MatchScreen{.alignTop = true, .alignBottom = true, .freezeBottom = -5}.Apply(camera);
    EXPECT_NEAR(camera.orthographicSize, halfHeight, 1e-3f);
    EXPECT_NEAR(camera.Visible().min.y, -5, 1e-3f);
  }
}

TEST(DrawList, SharesDrawCallsOnlyWhereThePictureStaysTheSame) {
  Texture page(1, 1);
  const Sprite sprite{.page = &page, .quad = {{0, 0}, {10, 10}}};
  DrawList list({100, 100});
  // Each sprite covers only its own square, so all squares can share one call and all sprites
  // another. The pair at 500 lies outside the list's 100 by 100 and adds no call.
  for (const float x : {0.f, 20.f, 40.f, 500.f}) {
    list.AddRect(Rect::FromSize({x, 0}, {10, 10}), kWhite);
    list.Add(sprite, Transform::At({x, 0}));
  }
  EXPECT_EQ(list.Batches().size(), 2u);
  // Order -1 puts it beneath the rest, so it can join the squares' call.
  list.AddRect({{0, 0}, {5, 5}}, kWhite, -1);
  EXPECT_EQ(list.Batches().size(), 2u);
  // This one must cover the sprite at 0, so it cannot join the earlier squares and needs a call of
  // its own.
  list.AddRect({{0, 0}, {5, 5}}, kWhite);
  EXPECT_EQ(list.Batches().size(), 3u);
}

}  // namespace
}  // namespace dunmere
