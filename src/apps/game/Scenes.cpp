#include "apps/game/Scenes.h"

#include "online/city/scene/OnlineCity.h"
#include "online/home/OnlineHome.h"
#include "online/raid/OnlineRaid.h"
#include "online/raid/lab/OnlineLab.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"

namespace dunmere {
namespace {

struct SceneEntry {
  std::string_view name;
  std::unique_ptr<Scene> (*make)(Carrier&);
};

template <class T>
std::unique_ptr<Scene> Make(Carrier& carrier) {
  return std::make_unique<T>(carrier);
}

constexpr SceneEntry kScenes[] = {
    {"MainMenu", Make<MainMenu>},     {"Loading", Make<Loading>},     {"OnlineHome", Make<OnlineHome>},
    {"OnlineRaid", Make<OnlineRaid>}, {"OnlineLab", Make<OnlineLab>}, {"OnlineCity", Make<OnlineCity>},
};

}  // namespace

bool HasScene(std::string_view name) { return std::ranges::count(kScenes, name, &SceneEntry::name) > 0; }

std::unique_ptr<Scene> MakeScene(std::string_view name, Carrier& carrier) {
  if (!HasScene(name)) throw FatalError("there is no scene \"" + std::string(name) + '"');
  return std::ranges::find(kScenes, name, &SceneEntry::name)->make(carrier);
}

}  // namespace dunmere
