/*
 * Brings the games service up to date with the classic and the offline record. Each report carries
 * a completion that changes a flag in the record only on success, so a report that failed is made
 * again at a later call. A record is saved only if it has changed by the time its reports have
 * been handed over.
 */
#include "shell/menu/Reports.h"

#include "shell/menu/MenuRules.h"

namespace dunmere {
namespace {

struct Achievement {
  const char* idSetting;
  bool KVMRXML::* isComplete;
  bool KVMRXML::* isSent;
};

// Ties each achievement's setting to its two flags in the record, so that one loop serves them
// all. CompleteAchievements raises only the first, second and fifth; the other two are reported if
// the record already has them complete.
constexpr Achievement kAchievements[] = {
    {achievement_i_will_survive, &KVMRXML::ach1complete, &KVMRXML::ach1sent},
    {achievement_misanthrope, &KVMRXML::ach2complete, &KVMRXML::ach2sent},
    {achievement_survival_expert, &KVMRXML::ach3complete, &KVMRXML::ach3sent},
    {achievement_weapons_baron, &KVMRXML::ach4complete, &KVMRXML::ach4sent},
    {achievement_kill_them_all, &KVMRXML::ach5complete, &KVMRXML::ach5sent},
};

/// `flag` is the menu's own, and the answer may come when the menu has gone.
GamesService::Completion SetOnSuccess(MenuContext& menu, bool& flag, bool value) {
  // The handle tells whether the menu still lives. It is checked before `flag` is touched, as the
  // reference dangles once the menu has gone.
  return [owner = Handle<MenuContext>(&menu), &flag, value](bool isSuccess) {
    if (isSuccess && owner.Get()) flag = value;
  };
}

void ReportHighScore(MenuContext& menu, const char* idSetting, int score, bool& isNew) {
  if (!isNew) return;
  menu.carrier.platform.games->ReportScore(menu.carrier.settings.Text(idSetting), score,
                                           SetOnSuccess(menu, isNew, false));
}

void ReportClassic(MenuContext& menu) {
  KVMRXML& record = menu.xml.kvmrxml;
  // A copy to compare with below, so it must be taken before CompleteAchievements can raise a
  // flag.
  const KVMRXML stored = record;
  CompleteAchievements(record);
  for (const auto& [idSetting, isComplete, isSent] : kAchievements) {
    // The brackets are needed, since `!` binds tighter than `.*`.
    if (!(record.*isComplete) || record.*isSent) continue;
    menu.carrier.platform.games->ReportProgress(menu.carrier.settings.Text(idSetting), GamesService::kComplete,
                                                SetOnSuccess(menu, record.*isSent, true));
  }
  ReportHighScore(menu, leaderboard_dunmere_ov_single_tree, record.highscore, record.newhighscore);
  // Each save waits for the disk, which most starts need not do.
  if (record != stored) menu.CheckSaved(menu.xml.Save());
}

void ReportOffline(MenuContext& menu) {
  OfflineScore& offscore = menu.json.offscore;
  const OfflineScore stored = offscore;
  ReportHighScore(menu, leaderboard_dunmere_ov_single_house, offscore.score, offscore.highscore);
  // Sees a flag changed by a completion only if that has already run.
  if (offscore != stored) menu.CheckSaved(menu.json.SaveScore());
}

}  // namespace

void ReportStandings(MenuContext& menu) {
  ReportClassic(menu);
  ReportOffline(menu);
}

}  // namespace dunmere
