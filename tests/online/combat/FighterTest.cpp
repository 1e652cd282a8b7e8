/*
 * Puts one Drill at a time into the yard and checks how his FighterStyle decides falling, walking,
 * cover and dodging. The tests with several cases build a new Drill for each style and end the
 * case with Clear, so that no figure is left for the next one. Blows go straight into TakeBlow,
 * with no zombie needed, and a Sandbag stands in for a real cover and counts what reaches it.
 */
#include "CombatYard.h"

namespace dunmere {
namespace {

using FighterTest = CombatYard;

/// Counts what it takes for the fighter behind it.
struct Sandbag : Cover {
  void TakeHit(float damageHit, float) override {
    ++hits;
    damage += damageHit;
  }

  int hits = 0;
  float damage = 0;
};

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
    // This lifts him off the floor after he was spawned standing on it, so there is room to fall
    // below -1.5 within the second.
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
    // The small allowance keeps a distance of a whole number of steps from being rounded up to one
    // step more by float error.
    const int frames = static_cast<int>(std::ceil((to - from).Length() / step - 1e-4f));
    int walked = 0;
    // One call makes one step, and the call that arrives returns true without being counted, hence
    // the walked + 1 below. The bound of 1000 ends the loop if he never arrives.
    for (; !drill.WalkTowards(to) && walked < 1000; ++walked) {
      EXPECT_NEAR((drill.Position() - from).Length(), step * static_cast<float>(walked + 1), 1e-3f);
      RunFrames(1);
    }
    // A target he already stands on gives zero frames, yet it still takes one call to say so.
    EXPECT_EQ(walked + 1, std::max(frames, 1));
    EXPECT_EQ(drill.Position(), to);
    RunFrames(5);
    EXPECT_EQ(drill.Position(), to) << "he stays where he arrived";
    Clear();
  }
}

// Each hit is small enough that none of them ends his health, and the counts come from one seed.
TEST_F(FighterTest, ACoverTakesItsShareOfShotsButNoHandsBlowAndLetsABlastThrough) {
  constexpr int kHits = 1000;
  // A sixteenth is exact in binary, so the sandbag's sum can be compared for equality. A thousand
  // hits come to 62.5 at most.
  constexpr float kDamage = 0.0625f;
  const FighterStyle home{};
  const FighterStyle battle{.coverShare = 0.95f, .dodgesBlasts = false};
  const FighterStyle thin{.coverShare = 0.3f};
  const struct {
    const char* name;
    const FighterStyle& style;
    Blow blow;
    bool isSheltered;
    // The two shares are counted apart and needn't add up to one: a blast strikes the cover 95
    // times in 100 and still hurts him each time, while a hand's blow passes the cover and is
    // dodged half the time.
    float coverShare;
    float hurtShare;
  } cases[] = {
      // Behind a cover there is no dodging.
      {"shot behind a cover", battle, Blow::Shot, true, 0.95f, 0.05f},
      {"shot behind a thin cover", thin, Blow::Shot, true, 0.3f, 0.7f},
      {"blast behind a cover", battle, Blow::Blast, true, 0.95f, 1},
      {"hand behind a cover", battle, Blow::Hand, true, 0, 0.5f},
      {"shot in the open", battle, Blow::Shot, false, 0, 0.5f},
      {"blast in the open", battle, Blow::Blast, false, 0, 1},
      {"home blast", home, Blow::Blast, false, 0, 0.5f},
  };
  Open();
  for (const auto& [name, style, blow, isSheltered, coverShare, hurtShare] : cases) {
    SCOPED_TRACE(name);
    // Survivor names people by the number of guns, so emptying both lists makes each case's
    // fighter "s0" and the first person in the record.
    record.ppl.clear();
    record.guns.clear();
    Drill& drill = Survivor(GunType::AK47, 5, 0, style);
    drill.isFighting = false;
    record.ppl[0].lv = 10;
    // Level 10, which brings the dodge of one half, is set after the Drill was built, so his
    // vitals have to read the record again.
    drill.vitals.ReadStats(record.ppl[0]);
    // The Drill holds a bare pointer to it, so Clear takes him out of the world while the sandbag
    // still exists.
    Sandbag sandbag;
    drill.cover = &sandbag;
    drill.isCrouching = isSheltered;
    for (int i = 0; i < kHits; ++i) drill.TakeBlow(kDamage, blow, "s0");
    const float hurt = (drill.vitals.MaxHealth() - drill.vitals.Health) / kDamage;
    EXPECT_NEAR(static_cast<float>(sandbag.hits) / kHits, coverShare, 0.04f);
    EXPECT_NEAR(hurt / kHits, hurtShare, 0.04f);
    EXPECT_EQ(sandbag.damage, static_cast<float>(sandbag.hits) * kDamage);
    Clear();
  }
}

TEST_F(FighterTest, OnceTheFightIsOverNeitherHeNorHisCoverIsHurt) {
  Open();
  // A cover share of 1 would send the shot into the sandbag if the fight were still on.
  Drill& drill = Survivor(GunType::AK47, 5, 0, {.coverShare = 1});
  Sandbag sandbag;
  drill.cover = &sandbag;
  drill.isCrouching = true;
  arena.isOver = true;
  for (const Blow blow : {Blow::Shot, Blow::Hand, Blow::Blast}) drill.TakeBlow(1000, blow);
  drill.Fired(1000);
  // The wait gives damage that comes late, such as a burn's, the time to show.
  RunSeconds(12);
  EXPECT_EQ(sandbag.hits, 0);
  EXPECT_EQ(drill.vitals.Health, drill.vitals.MaxHealth());
  EXPECT_FALSE(drill.IsDead());
}

}  // namespace
}  // namespace dunmere
