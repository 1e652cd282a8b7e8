/*
 * Holds the stages of both tutorials and starts the one that fits the record's phase.
 * TutorialCheck goes on only on day 1 and while the phase's key is absent from the preferences.
 * TutorialStart skips that test, so a restart works at any time, and it sets the key itself.
 */
#include "online/home/cycle/HomeTutorials.h"

namespace dunmere {
namespace {

using Stages = std::vector<ui::TutorialStage>;

/// The speed button comes last: it does nothing while time stands still.
Stages DayStages() {
  return {{"tutordaywelcome", "icons/zombie"},
          {"tutordaybullets", "icons/bullets", {"bulletsText"}},
          {.text = "tutordaydrag", .picture = "icons/range", .showsDrag = true},
          {"tutordayspeed", "icons/clock", {"speedButton"}}};
}

Stages NightStages(bool offlineMode) {
  Stages stages = {{"tutornightsupplies", "icons/moon", {"foodText", "waterText"}},
                   {"tutornightbuild", "icons/build", {"buildButton"}},
                   {"tutornightpeople", "icons/survivors", {"peopleButton"}},
                   {"tutornighttrader", "icons/trader", {"changeButton"}},
                   {"tutornightgoals", "icons/daily", {"dailyButton", "tasksButton"}}};
  // BaseButtons leaves the rating button out offline, so this stage would have nothing to point
  // at.
  if (!offlineMode) stages.push_back({"tutornightrating", "icons/rating", {"ratingButton"}});
  stages.push_back({"tutornightnext", "icons/sun", {"nextdayButton"}});
  return stages;
}

}  // namespace

const char* HomeTutorials::SeenKey() const { return scene_.context.kvmrjson.isd ? "TutorH1" : "TutorH2"; }

void HomeTutorials::TutorialCheck() {
  if (scene_.context.kvmrjson.day == 1 && !scene_.context.carrier.preferences.Has(SeenKey())) TutorialStart();
}

void HomeTutorials::TutorialStart() {
  Preferences& preferences = scene_.context.carrier.preferences;
  // Saved before the first stage shows, so a tutorial broken off midway does not start again by
  // itself.
  preferences.SetInt(SeenKey(), 1);
  preferences.Save();
  if (!scene_.context.kvmrjson.isd) return tutorial_.Start(NightStages(scene_.context.offlineMode));
  // Only the day has a wave to hold back; the callback given to Start brings the default speed
  // back.
  scene_.speed.Freeze();
  tutorial_.Start(DayStages(), [this] { scene_.speed.DefaultSpeed(); });
}

}  // namespace dunmere
