/*
 * Drives the classic home through its cycle: a wave by day, the upkeep when it is cleared, then a
 * night that lasts until NextDay. The fighters are spawned once and put away or enabled again from
 * the record, which holds the lasting state. Callbacks tell the scene what happened. An end of the
 * run, from an arriving zombie or from the upkeep, goes through EndRun.
 */
#include "classic/home/HomeTurn.h"

#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

constexpr Vec2 kPost{5.2f, -2.6f};
constexpr Vec2 kStands[HomeTurn::kStandingSurvivors] = {{3.6f, -3.68f}, {3.8f, -3.92f}, {4.0f, -4.21f}};
constexpr Vec2 kBarricade{1.5f, -3.92f};
constexpr Vec2 kSpikes{-1, -3.92f};

}  // namespace

// Everyone starts put away; the reload methods, first called from Start, decide who stands in the
// yard.
HomeTurn::HomeTurn(World& world, HomeRecord& home, const Tables& tables)
    : player(world.Spawn<ClassicPlayer>(home.record)),
      blocks(world.Spawn<ClassicBarricade>(home.record)),
      pins(world.Spawn<ClassicSpikes>(home.record)),
      wave(world.Spawn<HomeWave>(home.record, tables.zombieData)),
      particles(world.Spawn<FightParticles>()),
      world_(world),
      home_(home),
      tables_(tables) {
  player.position = kPost;
  player.SetActive(false);
  player.particles = &particles;
  for (int i = 0; i < kStandingSurvivors; ++i) {
    survs[i] = &world.Spawn<ClassicShooter>(home.record, ShooterStyle{.order = i});
    survs[i]->position = kStands[i];
    survs[i]->SetActive(false);
    survs[i]->particles = &particles;
    survs[i]->onDeath = [this](ClassicShooter& shooter) {
      if (home_.IsOver()) return;
      const auto fallen = std::ranges::find(home_.record.people, shooter.PeopleID(), &People::ID);
      if (fallen == home_.record.people.end()) return;
      // Copied before the burial, which takes the person out of the list that the iterator points
      // into; the callback still needs the details.
      const People person = *fallen;
      // Saved with the night, as everything else of the wave.
      BuryPerson(home_.record, person.ID);
      if (onFallen) onFallen(person);
    };
  }
  blocks.position = kBarricade;
  pins.position = kSpikes;
  wave.onSpawn = [this](ClassicZombie& zombie) {
    zombie.particles = &particles;
    zombie.onArrived = [this] { EndRun(GameOverReason::Zombie); };
    zombie.onKilled = [this](ClassicZombie& killed, const Loot& loot) {
      if (!home_.IsOver() && onLoot) onLoot(killed, loot);
    };
  };
  wave.onCleared = [this] { NightStep(); };
}

void HomeTurn::Start() {
  KVMRXML& record = home_.record;
  SettleOuting(record);
  // The settled outing is written before the fighters are placed and a wave can begin.
  home_.Save();
  ReloadPlayer();
  ReloadPeople();
  ReloadDefences();
  if (record.isDay) StartWave();
}

// The record moves to the new day first, because the reloads read it. It is saved before the wave
// starts, so the file holds the morning, and a home opened from it begins that day's wave.
void HomeTurn::NextDay() {
  if (home_.IsOver() || home_.record.isDay) return;
  classic::NextDay(home_.record);
  ReloadPeople();
  ReloadPlayer();
  home_.Save();
  StartWave();
}

void HomeTurn::ReloadPlayer() {
  const KVMRXML& record = home_.record;
  // Put away first, so that a player without a gun stays out of the yard.
  player.SetActive(false);
  const Guns* gun = GunOf(record, record.player.ID);
  if (!gun) return;
  player.Enable(tables_.peopleData.Dressed(record.player.Head, record.player.Body, record.player.Legs),
                tables_.gunsData[gun->Gun], gun->Lvl);
}

// Stands belong to the first three places of the people list. Someone there without a gun leaves
// the stand empty and nobody moves up: with five people and no gun for the second, the first and
// the third stand, and the fourth and fifth do not.
void HomeTurn::ReloadPeople() {
  const KVMRXML& record = home_.record;
  for (int i = 0; i < kStandingSurvivors; ++i) {
    ClassicShooter& surv = *survs[i];
    surv.SetActive(false);
    if (i >= Count(record.people)) continue;
    const People& person = record.people[i];
    const Guns* gun = GunOf(record, person.ID);
    if (!gun) continue;
    surv.Enable(tables_.peopleData.Dressed(person.Head, person.Body, person.Legs), tables_.gunsData[gun->Gun], gun->Lvl,
                person.ID);
  }
}

void HomeTurn::ReloadDefences() {
  blocks.SetActive(false);
  pins.SetActive(false);
  if (home_.record.blocksHealth > 0) blocks.Enable();
  if (home_.record.pinsHealth > 0) pins.Enable();
}

void HomeTurn::SetFight(bool isFight) {
  player.isFight = isFight;
  for (ClassicShooter* surv : survs) surv->isFight = isFight;
}

void HomeTurn::StartWave() {
  wave.StartWave(home_.record.day);
  SetFight(true);
}

void HomeTurn::NightStep() {
  if (home_.IsOver()) return;
  KVMRXML& record = home_.record;
  SetFight(false);
  player.StartPosition();
  // The fight wears down the defences' own health, so it is copied into the record before the
  // upkeep and the save.
  if (blocks.IsActive()) record.blocksHealth = blocks.curhealth;
  if (pins.IsActive()) record.pinsHealth = pins.curhealth;
  NightNews news{.night = Nightfall(record, world_.engine.random, home_.gamelvl, tables_.names)};
  // Leaves without the save below, since EndRun closes the run and writes the record itself.
  if (news.night.gameOver) return EndRun(*news.night.gameOver);
  home_.Save();
  // The upkeep can take people away or bring one, so the stands are filled again.
  ReloadPeople();
  if (RollsEvent(world_.engine.random)) {
    // A successful roll may still yield no event. Only a real one is saved, and the stands are
    // filled a second time only if it changed the people.
    news.event = RandomEvent(record, home_.gamelvl, tables_.gunsData, world_.engine.random);
    if (news.event) home_.Save();
    if (news.event && news.event->peopleChanged) ReloadPeople();
  }
  // Told last, so that the scene reads a record that is already settled and saved.
  if (onNight) onNight(news);
}

void HomeTurn::EndRun(GameOverReason reason) {
  // Nothing moves after the end, so nothing writes into the next run.
  world_.engine.time.scale = 0;
  SetFight(false);
  wave.isSpawning = wave.run = false;
  // Empty when the run was already over, as when a second zombie arrives, so the scene hears of
  // the end once.
  const std::optional<FinalScore> run = home_.GameOver();
  if (run && onGameOver) onGameOver(reason, *run);
}

}  // namespace dunmere::classic
