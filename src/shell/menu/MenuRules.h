#pragma once

#include <string>

#include "data/classic/KVMRXML.h"

namespace dunmere {

class Preferences;
class Random;

/// Counts a start of the menu towards the rate prompt, and tells whether to show it now.
bool CountMenuStart(Preferences& preferences, bool isFirstOfRun);
/// The player has answered: it is shown again on the next run, or never.
void AnswerRatePrompt(Preferences& preferences, bool asksAgain);

struct LevelBadge {
  int gamelvl = 1;
  float progress = 0;  ///< Towards the next level, from 0 to 1.
};

LevelBadge ClassicLevelBadge(int totalkilled);

/// Raises the achievements that follow from the counts of kills and losses.
void CompleteAchievements(KVMRXML& record);

struct Character {
  std::string name;
  int headID = 0;
  int bodyID = 0;
  int legsID = 0;
};

/// Makes it the classic game's player, with a random rifle of the game's level.
void CreatePlayer(KVMRXML& record, const Character& character, Random& random);

}  // namespace dunmere
