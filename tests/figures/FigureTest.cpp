/*
 * Poses survivors and zombies from the real game tables and checks their bones, fire points and
 * drawn vertices. Play advances a figure frame by frame, and Drawn renders it into a fresh
 * DrawList. The figures face left, so forward is negative x throughout.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Time.h"
#include "figures/SurvivorFigure.h"
#include "figures/ZombieFigure.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

constexpr std::array kGaits = {Gait::Shamble, Gait::Limp, Gait::Stagger, Gait::Toxic, Gait::Speedy, Gait::Skeleton};

class FigureTest : public testing::Test {
 protected:
  SurvivorFigure Armed(GunType gun) { return {atlases, tables.peopleData[0], tables.gunsData[gun]}; }
  ZombieFigure Zombie(Gait gait) { return {atlases, tables.zombieData[0], gait}; }

  static void Play(Figure& figure, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * Time::kFramesPerSecond); ++frame) {
      figure.Advance(Time::kFrameSeconds);
    }
  }

  static DrawList Drawn(const Figure& figure) {
    DrawList list({400, 400});
    // The negative y scale turns the figures' upward y into the screen's downward one.
    figure.Draw(list, Transform::At({200, 200}, 0, {100, -100}));
    return list;
  }

  const Tables& tables = RealTables();
  Atlases atlases{AssetFolder()};
};

TEST_F(FigureTest, EveryLookHasAHeadOfItsOwnAndIsOneDrawCall) {
  const ZombieData& data = tables.zombieData;
  std::vector<BodyParts> zombies = data.looks;
  zombies.insert(zombies.end(), {data.toxic, data.speedy, data.skeleton});
  for (const std::vector<BodyParts>& looks : {tables.peopleData.looks, zombies}) {
    std::set<std::pair<float, float>> heads;  // The baker gives equal pictures the same place.
    for (const BodyParts& look : looks) {
      const Vec2 place = atlases.Get(look.head).source.min;
      // The insertion fails if another look of the same group already has a head at this place in
      // the atlas.
      EXPECT_TRUE(heads.emplace(place.x, place.y).second) << look.head;
      EXPECT_EQ(Drawn(SurvivorFigure(atlases, look)).Batches().size(), 1u) << look.folder;
    }
  }
}

TEST_F(FigureTest, TheFarHandStaysOnEveryGunAtEveryAim) {
  for (const GunSpecs& gun : tables.gunsData.gunspecs) {
    if (gun.type == GunType::Ingram) continue;  // Fired with one hand.
    const Vec2 hold = atlases.Get(gun.gunsprite).Point("hold") / kDrawingUnit;
    for (const float degrees : {-50.f, 0.f, 50.f}) {
      SurvivorFigure figure = Armed(gun.type);
      figure.Aim(degrees);
      const Skeleton bones = figure.Bones();
      // Brings the far hand into the gun's own frame, so one expected point serves for every aim.
      const Vec2 onGun = bones.gun.Inverse() * bones.arm2.end;
      EXPECT_NEAR(onGun.y, hold.y, 1.5f) << gun.gunName << " at " << degrees;
      // The sign flips because the gun points to the left. The hand may slide along the barrel far
      // more than it may leave it.
      EXPECT_NEAR(onGun.x, -hold.x, 9) << gun.gunName << " at " << degrees;
    }
  }
}

TEST_F(FigureTest, TheFirePointFollowsTheAimButNotTheRecoilsTurn) {
  SurvivorFigure figure = Armed(GunType::Mossberg);
  figure.Aim(0);
  const Vec2 level = figure.FirePoint().origin;
  EXPECT_LT(level.x, -0.4f);

  figure.Aim(30);
  EXPECT_GT(figure.FirePoint().origin.y, level.y + 0.2f);
  figure.Shoot();
  Play(figure, 0.07f);
  // The gun points left at 180 degrees, and raising it by 30 makes 150. The recoil is still under
  // way at 0.07 seconds but must not turn the shot.
  EXPECT_NEAR(figure.FirePoint().xAxis.Angle(), 150, 0.01f);

  Play(figure, 4);
  EXPECT_EQ(figure.FirePoint().xAxis.x, -1) << "the gun is lowered when nothing is left to aim at";
}

TEST_F(FigureTest, AReloadLastsAsLongAsItIsGiven) {
  SurvivorFigure figure = Armed(GunType::AK47);
  const auto tilt = [&] { return figure.Bones().gun.xAxis.Angle(); };
  figure.Reload(3);
  Play(figure, 2);
  EXPECT_GT(tilt(), 15);
  // 3.1 seconds in all, just past the 3 given, so the gun is level again.
  Play(figure, 1.1f);
  EXPECT_NEAR(tilt(), 0, 2);
}

TEST_F(FigureTest, AStandingFootDoesNotSlipInAnyGait) {
  constexpr float kSpeed = 1.4f;
  constexpr float kStep = 0.01f;
  for (const Gait gait : kGaits) {
    ZombieFigure zombie = Zombie(gait);
    Play(zombie, 0.1f);
    zombie.Walk(kSpeed);
    Play(zombie, 1);
    int planted = 0;
    for (int i = 0; i < 400; ++i) {
      const float before = zombie.Bones().leg2.end.x;
      zombie.Walk(kSpeed);  // Asking again must not restart the cycle.
      zombie.Advance(kStep);
      // A planted foot moves backwards under the body as fast as the body walks. The bones are in
      // drawing units, hence the factor.
      const float speed = (before - zombie.Bones().leg2.end.x) * kDrawingUnit / kStep;
      planted += std::abs(speed - kSpeed * ZombieFigure::kPace) < 0.05f ? 1 : 0;
    }
    // Of 400 steps of 0.01 seconds, more than 60 must match, which is over 0.6 seconds of firm
    // standing in 4.
    EXPECT_GT(planted, 60) << static_cast<int>(gait);
  }
}

TEST_F(FigureTest, TheDeadLieDownAndStayThere) {
  constexpr float kLying = Figure::kFeet + 0.3f;
  SurvivorFigure survivor = Armed(GunType::M16);
  survivor.Aim(50);
  survivor.Die();
  // Orders given after death must not bring the figure back up.
  survivor.Walk(1);
  survivor.Aim(50);
  Play(survivor, 2);
  EXPECT_LT(survivor.HeadPoint().y, kLying);
  EXPECT_LT(survivor.FirePoint().origin.y, kLying);
  for (const Gait gait : kGaits) {
    ZombieFigure zombie = Zombie(gait);
    zombie.Die();
    zombie.Attack();
    Play(zombie, 1.5f);
    EXPECT_LT(zombie.HeadPoint().y, kLying) << static_cast<int>(gait);
  }
}

TEST_F(FigureTest, PartsCanBeHiddenAndBurnt) {
  ZombieFigure zombie = Zombie(Gait::Shamble);
  const size_t whole = Drawn(zombie).Vertices().size();
  zombie.Show(FigurePart::Head, false);
  zombie.Show(FigurePart::Shadow, false);
  zombie.TintBody(kBlack);
  const DrawList burnt = Drawn(zombie);
  // The head and the shadow are one quad of four vertices each.
  EXPECT_EQ(burnt.Vertices().size(), whole - 8);
  // Black has no green, so a single part left untinted would show here.
  EXPECT_TRUE(std::ranges::all_of(burnt.Vertices(), [](const DrawList::Vertex& v) { return v.color[1] == 0; }));
  zombie.tint = kTransparent;
  EXPECT_TRUE(Drawn(zombie).Vertices().empty());
}

}  // namespace
}  // namespace dunmere
