/*
 * Builds the card game's menu panel, opened by its base button. Each layout reads the player's
 * cards from the record, shows one survivor and one zombie card beside the counts, and lists the
 * entries. The callbacks in `CardScreens` decide which entries are enabled.
 */
#include "online/home/zomboker/ZombokerPanel.h"

#include "online/cards/CardView.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kBaize = Color::Hex(0x4d6b45);
constexpr float kCardTilt = 3;

}  // namespace

ZombokerPanel::ZombokerPanel(HomeContext& home, CardScreens screens)
    : Panel(home.scene.canvas, "zombokerPanel"), scene_(home.scene), screens_(std::move(screens)) {
  home.buttons.Connect("zombokerButton", {.open = [this] { Open(); }});
}

Nodes ZombokerPanel::Layout() {
  const PlayerCards& cards = scene_.kvmrjson.cards;
  // Fills the text with two counts, the deck first and the free cards second.
  const std::string owned = Tr("zombokerowned", {std::to_string(cards.pack.size()), std::to_string(cards.free.size())});
  return Dialog("zombokername", CloseButton("CloseZomboker", [this] { Close(); }),
                Row(Column(Row(Showpiece(CardType::Survivor, -kCardTilt), Showpiece(CardType::Zombie, kCardTilt))
                               .Centred()
                               .Grow(),
                           Label("zombokerCards", owned).Centred().Inked(kLightPaper))
                        .On(Surface::Well, kBaize)
                        .Width(960),
                    Menu())
                    .Gap(32)
                    .Stretch())
      .Width(1640);
}

Nodes ZombokerPanel::Showpiece(CardType type, float tilt) const {
  const std::vector<CardOptions>& deck = scene_.kvmrjson.cards.pack;
  const auto card = std::ranges::find(deck, type, &CardOptions::tp);
  // Without a card of this type the place stays empty, so a deck with no zombies shows the
  // survivor alone.
  if (card == deck.end()) return {};
  return CardView(*card, scene_.tables.cardData).Animate([tilt](float seconds) {
    // The tilt also shifts the phase of the bobbing: at 0 seconds the cards are at -3 and 3, so
    // they do not move as one. Time is halved to slow the motion.
    return ui::Pose{.offset = Bob(seconds / 2 + tilt).offset, .scale = 0.9f, .rotation = tilt};
  });
}

Nodes ZombokerPanel::Menu() const {
  const auto entry = [](const char* name, const char* code, const char* icon, const Action& open) {
    // An unset callback compares equal to `nullptr`, which disables its button.
    return Button(name, code, open).Icon(icon).Enabled(open != nullptr);
  };
  // The base plays only training matches: the real ones are the raid's card houses and cup.
  Action training;
  // Wrapped only when `OpenGame` is set. A lambda is never empty, so wrapping it regardless would
  // enable the button with nothing to call.
  if (screens_.OpenGame) training = [this] { screens_.OpenGame(true); };
  return Column(entry("OpenGame", "zombokertraining", "ui/play", training).Primary(),
                entry("OpenCardPack", "zombokerdeck", "icons/cards", screens_.OpenCardPack),
                entry("OpenCardChange", "zombokerchange", "ui/swap", screens_.OpenCardChange),
                entry("OpenUpgradeZCards", "zombokermerge", "icons/zombie", screens_.OpenUpgradeZCards),
                entry("OpenUpgradeSCards", "zombokerupgrade", "icons/survivors", screens_.OpenUpgradeSCards),
                Caption("sortienoscene").Note().Inked(kRust).Centred().Visible(!screens_.OpenGame))
      .Grow();
}

}  // namespace dunmere
