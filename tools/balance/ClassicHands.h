#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "classic/rules/RaidRules.h"
#include "classic/rules/TradeRules.h"
#include "data/classic/KVMRXML.h"

namespace dunmere {

/// How a scripted player of the classic game spends its nights.
enum class ClassicStrategy {
  /// Stays at home: builds, trades, arms its people and defends.
  Passive,
  /// The same, and sends its people on a raid every night that it can, dealing with whoever it meets on the way.
  Active,
};

struct ClassicResult {
  /// Waves won before the run ended, or before it was stopped.
  int daysSurvived = 0;
  bool fell = false;
  /// Why the run ended: "Food", "Water", "Zombie", "Raid" or "Shot".
  std::string reason;
  int raids = 0;
  int rooms = 0;
  int roomsCleared = 0;
  /// People who died on raids and in meetings.
  int fallen = 0;
  int rescued = 0;
  int gunsFound = 0;
  int meetings = 0;
  int meetingsWon = 0;
  /// Tolls paid, and guns bought from a friendly group.
  int paid = 0;
  int bought = 0;
};

/// Makes a new character and plays the classic game with it until the run ends or `lastDay` is won.
ClassicResult PlayClassic(ClassicStrategy strategy, std::uint64_t seed, const std::filesystem::path& dataFolder,
                          int lastDay);

/// The builds that a careful player makes tonight, the most needed first, numbered as on the panel; with
/// `isUrgentOnly`, only what the next wave is held with. Each entry is a choice, of which the first that the stock
/// pays for is built while an action is left.
std::vector<std::vector<int>> ClassicBuilds(const KVMRXML& record, bool isUrgentOnly = false);
/// The rows of the map whose houses a team of that size goes into, in order: the easy ones first; a green house
/// for anybody, a yellow one for three or more, a red one for four or more.
std::vector<int> HousesToVisit(const std::array<classic::HouseType, classic::kMapRows>& houses, int team);
/// The night's barter, when the food, water or bullets run short (with a workbench, metal for bullets): the
/// largest count of the material most to spare beyond what the builds keep.
std::optional<classic::TradeOffer> ClassicTrade(const KVMRXML& record);
/// Whether a team fights a hostile group rather than pay its toll: only when it outnumbers the group and carries
/// bullets and medkits to fight with, since the player is in it.
bool FightsToll(int team, int strangers, int raidbullets, int raidmedkits);

}  // namespace dunmere
