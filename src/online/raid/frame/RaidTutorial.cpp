/*
 * Runs a six-step tutorial unless a key in the preferences says that it has run before. Calling
 * `TutorialStart` directly skips that check.
 */
#include "online/raid/frame/RaidTutorial.h"

namespace dunmere {
namespace {

constexpr const char* kSeenKey = "TutorH3";

}  // namespace

void RaidTutorial::TutorialCheck() {
  if (!scene_.context.carrier.preferences.Has(kSeenKey)) TutorialStart();
}

void RaidTutorial::TutorialStart() {
  Preferences& preferences = scene_.context.carrier.preferences;
  // The key is saved before the first step shows, so a tutorial broken off halfway does not start
  // again with the next map.
  preferences.SetInt(kSeenKey, 1);
  preferences.Save();
  tutorial_.Start({{"tutorraidmap", "icons/raid", {"mapContent"}},
                   {"tutorraidhouses", "raid/events/destroyed"},
                   {"tutorraidbases", "raid/events/base"},
                   {"tutorraidtime", "icons/moon"},
                   {"tutorraidreload", "icons/raid", {"ReloadMap"}},
                   {"tutorraidhome", "icons/survivors", {"GoHomeAsk"}}});
}

}  // namespace dunmere
