/*
 * Holds the menu's rules apart from its panels: when to ask for a rating, how far the classic
 * level has come, which achievements are due and what a new player starts with. The functions work
 * on the preferences or the record they are given, and of these only the rating ones save.
 */
#include "shell/menu/MenuRules.h"

#include <array>

#include "core/Preferences.h"
#include "data/classic/Helpers.h"

namespace dunmere {
namespace {

constexpr const char* kFeedbackKey = "Feedback";
constexpr int kFeedbackDue = 3;
constexpr int kFeedbackNever = 10;

/// Level 1 lasts until the kills have doubled this often.
constexpr float kFirstLevelDoublings = 7;

constexpr int kSurvivorKills = 100;
constexpr int kMisanthropeLosses = 50;
constexpr int kSlayerKills = 1000;

constexpr int kPlayerHealth = 100;
constexpr std::array kGunsArray{GunType::Dragunov, GunType::M21, GunType::Remington, GunType::Mosin, GunType::Tokarev};

void StoreFeedback(Preferences& preferences, int value) {
  preferences.SetInt(kFeedbackKey, value);
  preferences.Save();
}

}  // namespace

// The first call stores 1. Later runs raise it to 2 and then 3 without asking, and the run that
// finds 3 asks. The count then stays at 3 until the player answers.
bool CountMenuStart(Preferences& preferences, bool isFirstOfRun) {
  if (!preferences.Has(kFeedbackKey)) {
    StoreFeedback(preferences, 1);
    return false;
  }
  if (!isFirstOfRun) return false;
  const int count = preferences.GetInt(kFeedbackKey);
  if (count < kFeedbackDue) StoreFeedback(preferences, count + 1);
  return count == kFeedbackDue;
}

void AnswerRatePrompt(Preferences& preferences, bool asksAgain) {
  // "Not now" stores 3, which asks again on the next run. "Never" stores 10, which is neither
  // below 3 nor equal to it, so the count stands still and nothing is asked.
  StoreFeedback(preferences, asksAgain ? kFeedbackDue : kFeedbackNever);
}

LevelBadge ClassicLevelBadge(int totalkilled) {
  // At least 1, as the logarithm of 0 is minus infinity. With 64 kills the bar shows 6 / 7, about
  // 0.86; at 128 it is full; with 192 the logarithm is about 7.58 and the bar shows 0.58.
  const auto curlevel = static_cast<float>(std::log2(std::max(totalkilled, 1)));
  return {Helpers::GameLevel(totalkilled),
          curlevel > kFirstLevelDoublings ? curlevel - std::floor(curlevel) : curlevel / kFirstLevelDoublings};
}

void CompleteAchievements(KVMRXML& record) {
  // Summed in 64 bits, so that two large counts cannot overflow an int. 40 and 60 kills make 100,
  // which is enough for the first achievement.
  const std::int64_t kills = std::int64_t{record.killed} + record.totalkilled;
  const std::int64_t losses = std::int64_t{record.dead} + record.totaldead;
  // `|=` keeps a flag that is already up, whatever the counts say now.
  record.ach1complete |= kills >= kSurvivorKills;
  record.ach2complete |= losses >= kMisanthropeLosses;
  record.ach5complete |= kills >= kSlayerKills;
}

void CreatePlayer(KVMRXML& record, const Character& character, Random& random) {
  const GunType gun = random.Pick(kGunsArray);
  record.player = {.Name = character.name,
                   .Head = character.headID,
                   .Body = character.bodyID,
                   .Legs = character.legsID,
                   .Health = kPlayerHealth,
                   .ID = Helpers::GenerateUniqueID(random),
                   .isPlayer = true};
  // Needs the ID made just above, which ties the gun to its owner. The gun is added to those
  // already in the record.
  record.guns.push_back({.Gun = gun, .Lvl = Helpers::GameLevel(record.totalkilled), .Owner = record.player.ID});
}

}  // namespace dunmere
