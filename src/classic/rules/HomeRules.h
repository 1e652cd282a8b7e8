#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "data/classic/KVMRXML.h"
#include "data/tables/Names.h"

// The classic home's day and night: the wave, the night's upkeep, newcomers, the raid's return and the run's end.

namespace dunmere::classic {

/// The raid hours of every night.
inline constexpr int kNightRaidHours = 6;
/// Places every home has besides its built beds, the player's included.
inline constexpr int kFirstBeds = 3;

/// Why a run ended: starved, thirsted, the zombies got into the house or got the player on a raid, or the player was
/// shot on the way home.
enum class GameOverReason { Food, Water, Zombie, Raid, Shot };

struct Wave {
  static Wave Of(int day);

  int zmax = 0;
  float zhealth = 0;
};

/// Puts the team back home: their guns and unspent stock return, and the guns of the fallen with them.
void SettleOuting(KVMRXML& record);

/// A survivor who died in the night.
struct DeathNotice {
  std::string name;
  int head = 0;
  std::string cause;  ///< A text code.
};

/// A survivor who came in the night.
struct Newcomer {
  int look = 0;
  std::string name;
  GunType gun = GunType::Makarov;
};

struct NightOutcome {
  std::vector<DeathNotice> deaths;
  /// Set when the player starved or died of thirst; the night stopped there.
  std::optional<GameOverReason> gameOver;
  std::optional<Newcomer> newcomer;
};

/// The food and water of the night, from production to the last mouth.
void FeedEveryone(KVMRXML& record, Random& random, NightOutcome& outcome);
/// Someone new arrives while a bed is free.
std::optional<Newcomer> TakeInNewcomer(KVMRXML& record, Random& random, int gamelvl, const Names& names);
/// The whole turn from day to night, without the random event.
NightOutcome Nightfall(KVMRXML& record, Random& random, int gamelvl, const Names& names);
/// One night in four brings an event.
bool RollsEvent(Random& random);

void NextDay(KVMRXML& record);

/// The end of a run as the game-over panel shows it.
struct FinalScore {
  int days = 0;
  int killed = 0;
  int dead = 0;
  int score = 0;
  bool highscore = false;  ///< A tie counts.
};

/// Scores the run and adds it to the lifetime totals; the caller then resets the run.
FinalScore ScoreRun(KVMRXML& record);

/// What a watched award video brings.
struct Award {
  int bullets = 0, medkits = 0, food = 0, water = 0, wood = 0, stone = 0, metal = 0;
};
Award GiveAward(KVMRXML& record, int gamelvl, Random& random);

}  // namespace dunmere::classic
