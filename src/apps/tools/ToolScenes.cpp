/*
 * Gives the operator's tools a scene table of the same form as the game's, so that Game can run
 * them unchanged. Lookups go through the shared HasEntry and MakeEntry.
 */
#include "apps/tools/ToolScenes.h"

#include "apps/tools/bots/BotsGenerator.h"
#include "apps/tools/cleaner/ChatsCleaner.h"
#include "apps/tools/report/CheatersFinder.h"
#include "apps/tools/restore/OnlineRestore.h"
#include "apps/tools/savetest/TestsScript.h"
#include "apps/tools/trailer/Promo.h"
#include "apps/tools/trailer/TrailerBuild.h"

namespace dunmere {
namespace {

constexpr SceneEntry kScenes[] = {
    {"bots", MakeEntry<BotsGenerator>},
    {"cleaner", MakeEntry<ChatsCleaner>},
    {"cheaters", MakeEntry<CheatersFinder>},
    {"restore", MakeEntry<OnlineRestore>},
    {"promo", MakeEntry<Promo>},
    {"trailer", MakeEntry<Trailer>},
    {"save-test", MakeEntry<TestsScript>},
    {"trailer-build", MakeEntry<TrailerBuild>},
};

}  // namespace

// The name is neither copied nor checked here: its text must outlive the table, and an unknown one
// fails when the scene is made.
SceneTable ToolScenes(std::string_view first) {
  return {.has = [](std::string_view name) { return HasEntry(kScenes, name); },
          .make = [](std::string_view name, Carrier& carrier) { return MakeEntry(kScenes, name, carrier); },
          .first = first};
}

}  // namespace dunmere
