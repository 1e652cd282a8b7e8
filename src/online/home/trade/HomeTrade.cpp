/*
 * Connects four base buttons to the trader, workshop, store and market. Opening the trader closes
 * the top panel, and closing the trader opens it again; a trade reloads the garrison's people. The
 * callbacks hold `this` and `home`, so both must outlive them.
 */
#include "online/home/trade/HomeTrade.h"

namespace dunmere {

HomeTrade::HomeTrade(HomeContext& home, ItemPopups& popups, ui::Panel& topPanel)
    : topPanel_(topPanel),
      trader_(home.scene, popups, home.scene.kvmrjson.trdr),
      tools_(home.scene, popups),
      store_(home.scene),
      market_(home.scene) {
  trader_.onTraded = [&home] { home.garrison.ReloadPeople(); };
  trader_.onClosed = [this] { topPanel_.Open(); };
  home.buttons.Connect("changeButton", {.open = [this] { ChangeOpen(); }});
  home.buttons.Connect("gunrepairButton",
                       {.open = [this] { tools_.Open(); }, .isEnabled = [this] { return tools_.CheckTools(); }});
  home.buttons.Connect("storeButton", {.open = [this] { store_.Open(); }});
  home.buttons.Connect("marketButton", {.open = [this] { market_.OpenMarket(); }});
}

void HomeTrade::ChangeOpen() {
  topPanel_.Close();
  trader_.ChangeOpen();
  // Reads the flag and clears it in one step, so `FirstTrade` runs once per object.
  if (std::exchange(firstTrade_, false)) trader_.FirstTrade();
}

}  // namespace dunmere
