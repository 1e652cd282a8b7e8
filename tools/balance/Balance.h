#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Player.h"
#include "data/records/Item.h"

namespace dunmere {

class OnlineHands;

/// How a scripted player spends the nights.
enum class Strategy {
  /// Only lets the first day run.
  FirstDay,
  /// Presses "next day" and nothing else.
  Passive,
  /// Raids now and then, builds, repairs and buys bullets.
  Active,
};

/// What one kind of outing gave and cost over a run.
struct OutingTally {
  int went = 0;
  int won = 0;
  /// Of those not won, the ones that the squad ran from.
  int ran = 0;
  /// Survivors who died on them.
  int fallen = 0;
  int gunsFound = 0;
  /// What the base held after them less what it held before, over all of them: what they brought home, less the
  /// fuel, bullets and medkits that they took.
  std::map<Item, int> gained;

  int Lost() const { return went - won; }
};

/// An outing that a scripted player may take at night, as its own strategy: whether it would tonight, and the
/// outing itself, from the base at night back to it, or to the base's fall. A card player plugs in the same way.
struct Outing {
  std::string name;
  std::function<bool(OnlineHands&)> isWanted;
  /// False if it could not set out; then nothing was spent. Counts `won`, `ran` and `gunsFound` itself.
  std::function<bool(OnlineHands&, OutingTally&)> go;
};

struct RunResult {
  /// Waves won before the base fell, or before the run was stopped.
  int daysSurvived = 0;
  bool fell = false;
  int raids = 0;
  int raidsWon = 0;
  /// Survivors who fell in the raids' fights.
  int fallenInRaids = 0;
  /// Fights that the squad ran from.
  int retreats = 0;
  /// Bases given back by a clover after they fell.
  int secondChances = 0;
  /// By the outing's name.
  std::map<std::string, OutingTally> outings;
};

/// A scripted player of the online game: how it spends its nights and which outings it takes.
struct Plan {
  Strategy strategy = Strategy::Active;
  /// Tried in this order every night, after the raid, each when it wants to go.
  std::vector<Outing> outings;
  /// From the night of this day on, the base has a car, as if it had found the details for one; 0 never.
  int carFromDay = 0;
  /// The fuel that comes with it.
  int carFuel = 0;
};

/// Plays one base from its first day with `strategy`, on a fresh data folder, until it falls or `lastDay` is won.
RunResult PlayRun(Strategy strategy, std::uint64_t seed, const std::filesystem::path& dataFolder, int lastDay);
RunResult PlayRun(const Plan& plan, std::uint64_t seed, const std::filesystem::path& dataFolder, int lastDay);

struct LabResult {
  bool won = false;
  int survivorsLeft = 0;
};

/// Storms the lab at the scientist's episode with a prepared squad.
LabResult StormLab(std::uint64_t seed, const std::filesystem::path& dataFolder, int guards);

}  // namespace dunmere
