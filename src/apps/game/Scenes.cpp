/*
 * Turns a scene's name into a new scene for the game. The table pairs each name with a function
 * that builds that scene on the carrier, and GameScenes hands lookups over it to Game as plain
 * function pointers. HasEntry and MakeEntry take the table as a parameter, so other programs can
 * use them with tables of their own.
 */
#include "apps/game/Scenes.h"

#include <algorithm>

#include "classic/home/HomeOv.h"
#include "classic/meeting/BattleOv.h"
#include "classic/raid/RaidOv.h"
#include "online/battle/OnlineBattle.h"
#include "online/city/scene/OnlineCity.h"
#include "online/home/OnlineHome.h"
#include "online/raid/OnlineRaid.h"
#include "online/raid/lab/OnlineLab.h"
#include "online/ride/OnlineRide.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"

namespace dunmere {
namespace {

// The names are matched exactly, case included.
constexpr SceneEntry kScenes[] = {
    {"MainMenu", MakeEntry<MainMenu>},        {"Loading", MakeEntry<Loading>},
    {"OnlineHome", MakeEntry<OnlineHome>},    {"OnlineRaid", MakeEntry<OnlineRaid>},
    {"OnlineLab", MakeEntry<OnlineLab>},      {"OnlineBattle", MakeEntry<OnlineBattle>},
    {"OnlineRide", MakeEntry<OnlineRide>},    {"Scene1", MakeEntry<classic::HomeOv>},
    {"OnlineCity", MakeEntry<OnlineCity>},    {"Raid", MakeEntry<classic::RaidOv>},
    {"Battle", MakeEntry<classic::BattleOv>},
};

}  // namespace

bool HasEntry(std::span<const SceneEntry> entries, std::string_view name) {
  return std::ranges::count(entries, name, &SceneEntry::name) > 0;
}

std::unique_ptr<Scene> MakeEntry(std::span<const SceneEntry> entries, std::string_view name, Carrier& carrier) {
  // Checked first because find gives the end of the table for an unknown name, and that must not
  // be dereferenced.
  if (!HasEntry(entries, name)) throw FatalError("there is no scene \"" + std::string(name) + '"');
  return std::ranges::find(entries, name, &SceneEntry::name)->make(carrier);
}

SceneTable GameScenes() {
  // The lambdas capture nothing, which lets them convert to the function pointers of SceneTable.
  return {.has = [](std::string_view name) { return HasEntry(kScenes, name); },
          .make = [](std::string_view name, Carrier& carrier) { return MakeEntry(kScenes, name, carrier); },
          .first = "MainMenu"};
}

}  // namespace dunmere
