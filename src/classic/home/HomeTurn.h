#pragma once

#include <array>
#include <functional>
#include <optional>

#include "classic/fighters/ClassicDefences.h"
#include "classic/fighters/ClassicPlayer.h"
#include "classic/fighters/ClassicShooter.h"
#include "classic/fighters/FightParticles.h"
#include "classic/home/HomeRecord.h"
#include "classic/home/HomeWave.h"
#include "classic/rules/EventRules.h"
#include "data/tables/Tables.h"

namespace dunmere::classic {

/// What the night step brought, for the scene to show.
struct NightNews {
  NightOutcome night;
  std::optional<EventOutcome> event;
};

/// The classic home's turn of day and night over its fighters: the return from a raid, the wave, the night's upkeep
/// and the next day, and the end of the run, which stops them all.
class HomeTurn {
 public:
  static constexpr int kStandingSurvivors = 3;

  HomeTurn(World& world, HomeRecord& home, const Tables& tables);

  /// Settles the last outing, puts everyone in place and, by day, starts the wave.
  void Start();
  /// Only at night, and not after the run's end.
  void NextDay();
  /// After a build: the barricade and the spikes stand again as the record has them.
  void ReloadDefences();
  void ReloadPlayer();
  void ReloadPeople();

  ClassicPlayer& player;
  std::array<ClassicShooter*, kStandingSurvivors> survs{};
  ClassicBarricade& blocks;
  ClassicSpikes& pins;
  HomeWave& wave;
  FightParticles& particles;

  std::function<void(const NightNews&)> onNight;
  std::function<void(GameOverReason, const FinalScore&)> onGameOver;
  /// A survivor fell in the wave; he is out of the record, which the night saves.
  std::function<void(const People&)> onFallen;
  /// A zombie died and its loot is in the record.
  std::function<void(ClassicZombie&, const Loot&)> onLoot;

 private:
  void SetFight(bool isFight);
  void StartWave();
  void NightStep();
  void EndRun(GameOverReason reason);

  World& world_;
  HomeRecord& home_;
  const Tables& tables_;
};

}  // namespace dunmere::classic
