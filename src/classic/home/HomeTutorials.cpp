/*
 * Guides a new player through the home with one tour for the day and one for the night.
 * TutorialCheck starts a tour on the first day if it has not been seen, while the pause menu can
 * call TutorialStart at any time.
 */
#include "classic/home/HomeTutorials.h"

namespace dunmere::classic {
namespace {

using Stages = std::vector<ui::TutorialStage>;

/// The speed comes last: it does nothing while time stands still.
Stages DayStages() {
  // The names in braces are widgets of the HUD to point at, so renaming one there means changing
  // it here too.
  return {{"ctutorpost", "icons/zombie"},
          {"ctutorbullets", "icons/bullets", {"bulletsText"}},
          {"ctutorwave", "icons/zombie", {"waveSlider", "waveLeft"}},
          {"tutordayspeed", "icons/clock", {"speedButton"}}};
}

Stages NightStages() {
  return {{"ctutorsupplies", "icons/moon", {"foodText", "waterText"}},
          {"ctutorhands", "icons/worker", {"infoText"}},
          {"ctutorbuild", "icons/build", {"buildButton"}},
          {"ctutorpeople", "icons/survivors", {"survsButton", "gunsButton"}},
          {"ctutortrader", "icons/trader", {"changeButton"}},
          {"ctutorraid", "icons/raid", {"raidButton"}},
          {"tutornightnext", "icons/sun", {"nextdayButton"}}};
}

}  // namespace

void HomeTutorials::TutorialCheck() {
  if (home_.record.day == 1 && !scene_.frame.carrier.preferences.Has(SeenKey())) TutorialStart();
}

void HomeTutorials::TutorialStart() {
  Preferences& preferences = scene_.frame.carrier.preferences;
  // Noted before the tour begins, so a tour broken off midway does not start by itself again.
  preferences.SetInt(SeenKey(), 1);
  preferences.Save();
  if (!home_.record.isDay) return tutorial_.Start(NightStages());
  // Only the day's tour has a wave to hold back; the night's returns above without touching the
  // speed.
  scene_.speed.Freeze();
  // Skipped or finished, the wave goes on.
  tutorial_.Start(DayStages(), [this] { scene_.speed.DefaultSpeed(); });
}

}  // namespace dunmere::classic
