#pragma once

#include <functional>
#include <vector>

#include "ui/Panel.h"

namespace dunmere {

struct CardData;

/// The help of a card screen, over it: one page, or several turned with arrows. Each page is a text and a row of
/// cards and pictures that show what it tells.
class CardHelp : public ui::Panel {
 public:
  struct Page {
    std::string code;
    std::function<ui::Nodes(const CardData&)> picture;
  };

  /// Its buttons are named with `prefix`: "GAME_" gives "GAME_NextHelp", "GAME_CloseHelp" and so on; its text and
  /// counter after the panel: "gamehelpPanel" has "gamehelpText" and "gamehelpCounter".
  CardHelp(ui::Canvas& canvas, const CardData& cardData, std::string name, std::string prefix, std::string title,
           std::vector<Page> pages);

  /// The table's help: how a match is played, in five pages.
  static std::vector<Page> TablePages();
  /// The collection's: one page each for the exchange, the merge and the upgrade.
  static std::vector<Page> ExchangePage();
  static std::vector<Page> MergePage();
  static std::vector<Page> UpgradePage();

  void OpenHelp();
  void CloseHelp();
  void PrevHelp();
  void NextHelp();
  /// From 1.
  int HelpPage() const { return page_ + 1; }

 protected:
  ui::Nodes Layout() override;

 private:
  void Click();

  const CardData& cardData_;
  std::string stem_;
  std::string prefix_;
  std::string title_;
  std::vector<Page> pages_;
  int page_ = 0;
};

}  // namespace dunmere
