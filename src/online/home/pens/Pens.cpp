/*
 * Ties the pens together: a pick opens the feed list, a meal closes the pen list and shows the
 * upgrade, and closing that reloads the figures. The constructor loads no figures, so Reload has
 * to be called for the first ones.
 */
#include "online/home/pens/Pens.h"

namespace dunmere {

Pens::Pens(HomeContext& home)
    : scene_(home.scene),
      list_(home.scene, [this](const std::string& zID) { feed_.OpenZombieFeed(zID); }),
      feed_(home.scene,
            [this](const Meal& meal) {
              list_.Close();
              upgrade_.Show(meal);
            }),
      upgrade_(home.scene, [this] { Reload(); }) {
  for (int zagonID = 1; zagonID <= kMaxPens; ++zagonID) {
    zagons_.push_back(&home.world.Spawn<OnlineZagon>(home.house, zagonID));
  }
  home.buttons.Connect("zombiesButton", {.open = [this] { list_.Open(); }});
}

void Pens::Reload() {
  for (OnlineZagon* zagon : zagons_) zagon->Load(scene_.kvmrjson, scene_.tables.zombieData);
}

}  // namespace dunmere
