#pragma once

#include "data/cards/CardData.h"
#include "online/cards/CardBrowser.h"
#include "ui/widgets/Box.h"
#include "ui/widgets/Button.h"

// What the collection's screens share: the card game's click, the baize they lay cards on and the empty slot.
namespace dunmere::collection {

/// The card game's own click, which its buttons play rather than the home's.
inline constexpr const char* kCardClick = "cards/click";
inline constexpr Color kBaize = Color::Hex(0x4d6b45);
/// The width of each of the collection's dialogs.
inline constexpr float kDialogWidth = 1640;

/// A place for a card of that size, saying `code`. Tapping `onAdd`, when given, fills it.
ui::Box EmptyCardSlot(std::string name, std::string code, ui::Action onAdd = {}, Vec2 size = {440, 630});

/// A card dealt onto the screen, whole.
ui::Box RevealedCard(const CardOptions& card, const CardData& cardData);

/// A button of a collection screen: its name and what it does.
struct Control {
  std::string name;
  ui::Action action;
};

/// The room that the browser's page of cards has in a collection dialog on a screen of `screen`, when the dialog's
/// body takes `besides` more than the browser's own page.
Vec2 BrowserRoom(Vec2 screen, Vec2 besides = {});

/// The browser with its way back and its confirm button, whose text is `putCode`. `prefix` names its widgets, and
/// `click` sounds as it turns a page or chooses a card. Its cards fill the `room` that `BrowserRoom` gives.
ui::Box BrowserPage(CardBrowser& browser, const std::string& prefix, const CardData& cardData,
                    const std::function<void()>& click, Control back, Control put, std::string putCode, Vec2 room);

/// What an exchange, a merge or an upgrade has made, under the text of `code`.
ui::Box CompletePage(std::string name, std::string code, const CardOptions& card, const CardData& cardData,
                     Control close);

}  // namespace dunmere::collection
