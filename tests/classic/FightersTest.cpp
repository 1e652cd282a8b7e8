/*
 * Puts classic shooters, zombies, spikes and barricades into a simulated world, runs it for a
 * number of frames or seconds and checks who was hurt and what was spent. They all work on the
 * fixture's one record, so shots, medkits, kills and the wear of a barricade show up there. A
 * fighter or defence is spawned first and then enabled with its data, and the same object can be
 * enabled again after its fall. Zombies come from the left, at negative x, and the fighters fire
 * that way.
 */
#include <gtest/gtest.h>

#include "classic/ClassicHome.h"
#include "classic/fighters/ClassicPlayer.h"
#include "classic/fighters/ClassicShooter.h"
#include "classic/fighters/ClassicZombie.h"
#include "classic/fighters/RaidStyles.h"
#include "engine/audio/SoundLibrary.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere::classic {
namespace {

// Helpers place fighters on the lane at y = 0 over a home with one survivor. Every test has its
// own fixture, so stocks and kills start afresh.
class ClassicFight : public WorldTest {
 protected:
  // Sets isFight so that he shoots, which a test can take back on the returned reference. His ID
  // is that of the home's first survivor, and his death is noted in fallen_.
  ClassicShooter& Survivor(GunType gun, Vec2 at = {0, 0}) {
    auto& shooter = world.Spawn<ClassicShooter>(record, ShooterStyle{});
    shooter.position = at;
    shooter.Enable(RealTables().peopleData[1], RealTables().gunsData[gun], 1, TestId(1));
    shooter.isFight = true;
    shooter.onDeath = [this](ClassicShooter& fallen) { fallen_.push_back(fallen.PeopleID()); };
    return shooter;
  }

  // With the default speed of 0 a zombie stands still as a target. Its health is set after the
  // spawn, so the value given here replaces whatever it was spawned with.
  ClassicZombie& Zombie(float x, float speed = 0, float health = 100) {
    auto& zombie = world.Spawn<ClassicZombie>(record, RealTables().zombieData, ZombieStyle{});
    zombie.position = {x, 0};
    zombie.MoveSpeed = speed;
    zombie.zhealth = health;
    return zombie;
  }

  KVMRXML record = TestHome(1);
  std::vector<std::string> fallen_;
};

// The character made in the menu keeps the head, the body and the legs chosen apart, at home and out on a raid.
TEST(ClassicLook, APersonIsDressedFromHisHeadBodyAndLegsLooks) {
  const PeopleData& looks = RealTables().peopleData;
  // Three different rows, so that a part taken from the wrong one shows. Both arms go with the
  // body.
  const BodyParts dressed = looks.Dressed(3, 7, 9);
  EXPECT_EQ(dressed.head, looks[3].head);
  EXPECT_EQ(dressed.body, looks[7].body);
  EXPECT_EQ(dressed.arm1, looks[7].arm1);
  EXPECT_EQ(dressed.arm2, looks[7].arm2);
  EXPECT_EQ(dressed.leg1, looks[9].leg1);
  EXPECT_EQ(dressed.leg2, looks[9].leg2);
}

TEST_F(ClassicFight, ASurvivorShootsAlongHisLaneAndEachShotCostsABullet) {
  Survivor(GunType::Makarov);
  Loot loot;
  // The drop is kept because bullets in it go into the same stock whose spending is checked below.
  Zombie(-3).onKilled = [&loot](ClassicZombie&, const Loot& dropped) { loot = dropped; };
  const Handle<ClassicZombie> far = Zombie(-9);  // beyond a pistol's reach
  RunSeconds(3);
  EXPECT_EQ(record.killed, 1);
  EXPECT_FALSE(far->IsDead());
  EXPECT_EQ(record.bullets, 200 - 4 + (loot.kind == 1 ? loot.amount : 0));  // 100 health, 30 a shot
}

TEST_F(ClassicFight, ARaidFighterShootsUnbiddenFromTheRaidsStockAndFlashesAWhile) {
  record.raidbullets = 10;
  auto& shooter = world.Spawn<ClassicShooter>(record, RaidShooterStyle(1));
  shooter.Enable(RealTables().peopleData[1], RealTables().gunsData[GunType::Makarov], 1, TestId(1));
  // Unlike the fighters made by Survivor, he has to fire with the flag down, as his raid style
  // makes him do.
  ASSERT_FALSE(shooter.isFight);
  // Ten bullets at 30 damage take no more than 300 of its 10,000 health, so it stays a live target
  // to the end.
  const Handle<ClassicZombie> zombie = Zombie(-3, 0, 10'000);
  bool flashed = false;
  // Looks after every frame, since a flash may be over before a longer run ends, and gives up
  // after 90 frames.
  for (int frame = 0; frame < 90 && !flashed; ++frame) {
    RunFrames(1);
    flashed = shooter.IsFlashing();
  }
  ASSERT_TRUE(flashed);
  EXPECT_EQ(record.bullets, 200);
  EXPECT_LT(record.raidbullets, 10);
  // A room's zombie counts as killed, and drops nothing into the stock.
  const KVMRXML before = record;
  auto& roomZombie = world.Spawn<ClassicZombie>(record, RealTables().zombieData, RaidZombieStyle(-3));
  // Far from the shooter, so that the direct hit below is what kills it.
  roomZombie.position = {-20, 0};
  RunFrames(1);
  roomZombie.TakeDamage(1000);
  EXPECT_EQ(record.killed, before.killed + 1);
  // These are the home's stocks. The raid's bullets are left out, because the shooter goes on
  // spending them at the other zombie.
  EXPECT_EQ(std::tie(record.food, record.water, record.bullets, record.medkits, record.wood),
            std::tie(before.food, before.water, before.bullets, before.medkits, before.wood));
  // Out of bullets he stops shooting, and the light goes out.
  record.raidbullets = 0;
  RunSeconds(1);
  EXPECT_FALSE(shooter.IsFlashing());
  EXPECT_FALSE(zombie->IsDead());
}

TEST_F(ClassicFight, AFallenSurvivorsPlaceIsTakenByOneWhoFights) {
  ClassicShooter& shooter = Survivor(GunType::Makarov);
  // Without a medkit nothing can rescue him from the blow that follows, which is one more than his
  // full 100 health.
  record.medkits = 0;
  shooter.TakeDamage(101);
  ASSERT_TRUE(shooter.IsDead());
  EXPECT_EQ(fallen_, std::vector<std::string>{TestId(1)});
  const Handle<ClassicZombie> passing = Zombie(-3);
  RunSeconds(2);
  // A zombie well within reach lives through two seconds, so the fallen man has stopped firing.
  EXPECT_FALSE(passing->IsDead());

  // The same object takes on another person. His death and lost health must be undone, and he has
  // to shoot again although isFight is not set a second time.
  shooter.Enable(RealTables().peopleData[2], RealTables().gunsData[GunType::Makarov], 1, TestId(2));
  EXPECT_FALSE(shooter.IsDead());
  EXPECT_EQ(shooter.Health, kFullHealth);
  RunSeconds(3);
  EXPECT_EQ(record.killed, 1);
  // A killed zombie may already have left the world, which empties the handle, so either state
  // will do.
  EXPECT_TRUE(!passing || passing->IsDead());
  // And he can be bitten again.
  Zombie(-1, 3, 10'000);
  RunSeconds(1);
  EXPECT_LT(shooter.Health, kFullHealth);
}

TEST_F(ClassicFight, AZombieBitesTillAMedkitRescuesOnTheThirdBite) {
  ClassicShooter& shooter = Survivor(GunType::Makarov);
  // He must hold his fire, or the zombie might die before its third bite.
  shooter.isFight = false;
  ClassicZombie& zombie = Zombie(-2, 3);
  RunSeconds(1.6f);
  EXPECT_TRUE(zombie.IsAttacking());
  EXPECT_EQ(record.medkits, 9);
  // One medkit of the ten is gone and his health is full again, so the rescue makes good the
  // earlier bites too.
  EXPECT_EQ(shooter.Health, 100);
  EXPECT_FALSE(shooter.IsDead());
  // The zombie stops on his left to bite and does not walk through him.
  EXPECT_LT(zombie.Position().x, shooter.Position().x);
}

TEST_F(ClassicFight, TheShotgunsLastShellDoesNoHarmAndStartsTheReload) {
  const ClassicShooter& shooter = Survivor(GunType::Ithaca);
  // Its health outlasts a whole clip, so the damage can be read off it exactly.
  ClassicZombie& zombie = Zombie(-2.5f, 0, 100'000);
  const int clipsize = shooter.Weapon().stats.clipsize;
  while (!shooter.Weapon().reload) RunFrames(1);
  // Four pellets hit from each shell but the last.
  const int pellets = 4 * (clipsize - 1);
  // Every pellet that counts costs one bullet, and the last shell costs none. A clip of 8 would
  // spend 4 * 7 = 28 bullets and leave 172.
  EXPECT_EQ(record.bullets, 200 - pellets);
  EXPECT_EQ(zombie.zhealth, 100'000 - pellets * shooter.Weapon().stats.damage);
  // The clip is full again as soon as the reload starts; the reload flag is what marks the wait.
  EXPECT_EQ(shooter.Weapon().clip, clipsize);
}

TEST_F(ClassicFight, AReloadLastsAsLongAsItsSoundAtThePitch) {
  const GunSpecs& row = RealTables().gunsData[GunType::Makarov];
  SurvivorFigure figure(engine.atlases, RealTables().peopleData[0], row);
  for (const float pitch : {1.f, 0.5f}) {
    AudioSource sound(engine.audio, engine.audio.effects);
    ClassicWeapon weapon;
    weapon.Equip(row, 1, Shooter::Survivor, sound);
    // The pitch has to be set before Reload, as the reload lasts for the sound's length divided by
    // it. At 0.5 it takes twice as long.
    sound.pitch = pitch;
    weapon.clip = 0;
    weapon.Reload(5, sound, figure, engine.time);
    EXPECT_EQ(weapon.clip, weapon.stats.clipsize);
    int frames = 0;
    // FinishReload is asked after every frame and clears the flag once the time is up, so the
    // count of frames measures the reload.
    for (; weapon.reload; ++frames) {
      RunFrames(1);
      weapon.FinishReload(sound);
    }
    EXPECT_NEAR(frames * Time::kFrameSeconds, sound.clip->length / pitch, 2 * Time::kFrameSeconds);
  }
  AudioSource sound(engine.audio, engine.audio.effects);
  ClassicWeapon empty;
  empty.Equip(row, 1, Shooter::Survivor, sound);
  empty.clip = 0;
  // With 0 bullets to load, no reload may start and the clip stays empty.
  empty.Reload(0, sound, figure, engine.time);
  EXPECT_FALSE(empty.reload);
  EXPECT_EQ(empty.clip, 0);
}

TEST_F(ClassicFight, ThePlayerShootsOnlyWhatIsWellToHisLeftAndInReach) {
  auto& player = world.Spawn<ClassicPlayer>(record);
  player.position = {4, 1.5f};
  player.Enable(RealTables().peopleData[0], RealTables().gunsData[GunType::Dragunov], 1);
  player.isFight = true;
  const float reach = player.Weapon().stats.distance;
  ClassicZombie& under = Zombie(3.5f);  // within a unit of him
  ClassicZombie& behind = Zombie(6);
  ClassicZombie& far = Zombie(4 - reach - 3);
  // The one zombie that he may shoot, four units to his left.
  Zombie(0, 0, 135);
  RunSeconds(3);
  EXPECT_EQ(record.killed, 1);
  EXPECT_FALSE(under.IsDead());
  EXPECT_FALSE(behind.IsDead());
  EXPECT_FALSE(far.IsDead());
  // The three others keep 100 health each, so this also catches a hit that did not kill.
  EXPECT_EQ(under.zhealth + behind.zhealth + far.zhealth, 300);
}

TEST_F(ClassicFight, CircularSpikesCutEverySecondAndWearByTheZombiesDamage) {
  record.pinsType = PinsType::Circular;
  // Set before Enable, as the spikes begin with the health stored in the record.
  record.pinsHealth = 1800;
  auto& spikes = world.Spawn<ClassicSpikes>(record);
  spikes.Enable();
  ClassicZombie& zombie = Zombie(0, 0, 1000);  // standing on them
  RunSeconds(3.5f);
  // Cuts at about 0, 1, 2 and 3 seconds make four within 3.5 seconds, so 240 damage in all.
  EXPECT_EQ(zombie.zhealth, 1000 - 4 * 60);  // on stepping on them, then once a second
  EXPECT_EQ(spikes.curhealth, 1800 - 4 * 50);
}

TEST_F(ClassicFight, ABarricadeShowsItsWearAndFallsAtNothing) {
  record.blocksType = BlocksType::Stone;
  record.blocksHealth = 900;
  auto& barricade = world.Spawn<ClassicBarricade>(record);
  barricade.Enable();
  RunFrames(1);
  EXPECT_EQ(barricade.State(), 0);
  // Leaves 790 of 900, which already shows as the first stage of wear. The next blow leaves 390
  // and shows the second.
  barricade.TakeDamage(110);
  RunFrames(1);
  EXPECT_EQ(barricade.State(), 1);
  barricade.TakeDamage(400);
  RunFrames(1);
  EXPECT_EQ(barricade.State(), 2);

  ClassicZombie& zombie = Zombie(-1, 2);
  RunSeconds(1);
  EXPECT_TRUE(zombie.IsAttacking());
  RunSeconds(3.5f);  // eight bites of 50
  // Seven bites leave 40 of the 390 and the eighth would go to -10, so the stored health must stop
  // at 0.
  EXPECT_EQ(record.blocksHealth, 0);
  EXPECT_FALSE(barricade.IsActive());
  RunSeconds(1);
  EXPECT_FALSE(zombie.IsAttacking()) << "it walks on";
  EXPECT_GT(zombie.Position().x, 0);

  // Health put back into the record and another Enable raise the same barricade again.
  record.blocksHealth = 600;
  barricade.Enable();
  EXPECT_TRUE(barricade.IsActive());
}

}  // namespace
}  // namespace dunmere::classic
