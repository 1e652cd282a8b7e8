/*
 * Shows help as a dialog with a picture row above a text, and builds the page lists that the card
 * screens hand to it. A page holds a text code and a function that draws its row, and Layout calls
 * that function for the page at page_. Opening starts at the first page, and the arrows move page_
 * within the list, which must hold at least one page. The counter and arrows appear only when
 * there are several.
 */
#include "online/cards/CardHelp.h"

#include <fmt/core.h>

#include "online/cards/CardView.h"
#include "online/cards/SmallCard.h"
#include "online/cards/TableArt.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr std::string_view kClick = "cards/click";

Box Card(const CardData& data, CardOptions card) { return SmallCard(card, data, {.name = "helpCard"}); }

Image Arrow() { return Image("ui/right", 56).Tint(kFadedInk); }

Image Picture(std::string name) { return Image(std::move(name), 110); }

// The sample cards are made up on the spot from a few fields and carry no id, so a page can show
// cards the player does not own.
CardOptions Survivor(int look, CardGun gun = CardGun::None, CardSpec spec = CardSpec::None) {
  return {.sk = look, .tp = CardType::Survivor, .gn = gun, .sp = spec};
}

CardOptions Zombie(int look, int level) { return {.lv = level, .sk = look, .tp = CardType::Zombie}; }

CardOptions Defence(CardDefend kind) { return {.tp = CardType::Defend, .df = kind}; }

CardOptions Extra(CardAbility ability) { return {.tp = CardType::Additional, .ab = ability}; }

}  // namespace

// The pictures are functions, not ready nodes: each layout builds its row anew, with the card data
// passed in at that moment. They capture nothing, so the list can outlive this call.
std::vector<CardHelp::Page> CardHelp::TablePages() {
  return {
      {"cardgmhelp1",
       [](const CardData&) -> Nodes {
         return Row(Chips(false, 2, 0), Label("versus", "vs").Heading().Inked(kFadedInk), Chips(true, 2, 0),
                    Picture("icons/trophy"))
             .Gap(40);
       }},
      {"cardgmhelp2",
       [](const CardData& data) -> Nodes {
         // One sample of each of the four types that a deck is made of.
         return Row(Picture("icons/cards"), Arrow(), Card(data, Survivor(4)), Card(data, Zombie(7, 1)),
                    Card(data, Defence(CardDefend::WoodWall)), Card(data, Extra(CardAbility::Medkit)))
             .Gap(20);
       }},
      {"cardgmhelp3",
       [](const CardData& data) -> Nodes {
         return Row(Card(data, Survivor(11, CardGun::AK47)), Picture("icons/damage"),
                    Card(data, Defence(CardDefend::StoneWall)), Arrow(), Card(data, Zombie(2, 0)))
             .Gap(20);
       }},
      {"cardgmhelp4",
       [](const CardData& data) -> Nodes {
         return Row(Card(data, Defence(CardDefend::Mina)), Card(data, Defence(CardDefend::Turret)),
                    Card(data, Extra(CardAbility::Bullets)), Card(data, Extra(CardAbility::Brains)),
                    Card(data, Extra(CardAbility::Armor)), Card(data, Extra(CardAbility::Repair)))
             .Gap(20);
       }},
      {"cardgmhelp5",
       [](const CardData& data) -> Nodes {
         return Row(Card(data, Survivor(20)), Card(data, Zombie(14, 2)), Picture("icons/heart"), Arrow(),
                    Picture("icons/trophy"))
             .Gap(20);
       }},
  };
}

std::vector<CardHelp::Page> CardHelp::ExchangePage() {
  return {{"chnghelp", [](const CardData& data) -> Nodes {
             return Row(Card(data, Survivor(8)), Card(data, Defence(CardDefend::Provoloka)),
                        Card(data, Extra(CardAbility::Energy)), Arrow(), Picture("icons/cards"))
                 .Gap(20);
           }}};
}

std::vector<CardHelp::Page> CardHelp::MergePage() {
  return {{"upzhelp", [](const CardData& data) -> Nodes {
             // Two zombies of look 9 at level 1 give one of the same look at level 2.
             return Row(Card(data, Zombie(9, 1)), Label("plus", "+").Heading().Inked(kFadedInk),
                        Card(data, Zombie(9, 1)), Arrow(), Card(data, Zombie(9, 2)))
                 .Gap(20);
           }}};
}

std::vector<CardHelp::Page> CardHelp::UpgradePage() {
  return {{"upshelp", [](const CardData& data) -> Nodes {
             // The survivor of look 16 takes a speciality from one half card and a gun from the
             // other; the card after the arrow has both.
             return Row(Card(data, Survivor(16)), Label("plus", "+").Heading().Inked(kFadedInk),
                        Card(data, {.tp = CardType::HalfSpec, .sp = CardSpec::Sniper}),
                        Card(data, {.tp = CardType::HalfGun, .gn = CardGun::M16}), Arrow(),
                        Card(data, Survivor(16, CardGun::M16, CardSpec::Sniper)))
                 .Gap(20);
           }}};
}

// The name is copied into the base, not moved, because the base is built first and stem_ still
// needs it. "gamehelpPanel" has "Panel" at 8 and leaves "gamehelp"; a name without that ending is
// kept whole.
CardHelp::CardHelp(Canvas& canvas, const CardData& cardData, std::string name, std::string prefix, std::string title,
                   std::vector<Page> pages)
    : Panel(canvas, name),
      cardData_(cardData),
      stem_(name.substr(0, name.rfind("Panel"))),
      prefix_(std::move(prefix)),
      title_(std::move(title)),
      pages_(std::move(pages)) {}

void CardHelp::Click() { PlaySound(kClick); }

void CardHelp::OpenHelp() {
  Click();
  // Reset on opening rather than on closing, so the help starts at its first page however it was
  // last left.
  page_ = 0;
  Open();
}

void CardHelp::CloseHelp() {
  Click();
  Close();
}

void CardHelp::PrevHelp() {
  Click();
  // The arrow is disabled on the first page, but this can also be called from outside, and Layout
  // needs page_ to stay in range.
  if (page_ > 0) --page_;
}

void CardHelp::NextHelp() {
  Click();
  // With five pages, page_ stops at 4, since 4 + 1 is not below 5.
  if (page_ + 1 < Count(pages_)) ++page_;
}

Nodes CardHelp::Layout() {
  const Page& page = pages_.at(page_);
  // Stays empty for a single page, and the dialog then ends with the text.
  Nodes turns;
  if (Count(pages_) > 1) {
    const bool hasNext = page_ + 1 < Count(pages_);
    const std::string counter = fmt::format("{} {} {} {}", Tr("page"), page_ + 1, Tr("of"), pages_.size());
    // The arrows and the close button are silent because their handlers play the click themselves;
    // otherwise it would sound twice.
    turns =
        Row(IconButton(prefix_ + "PrevHelp", "ui/left", [this] { PrevHelp(); }).Silent().Enabled(page_ > 0).Width(200),
            Label(stem_ + "Counter", counter).Bold().Centred().OneLine().Grow(),
            IconButton(prefix_ + "NextHelp", "ui/right", [this] { NextHelp(); })
                .Silent()
                .Face(hasNext ? kAmber : kSteel, hasNext ? kInk : kFadedInk)
                .Enabled(hasNext)
                .Width(200));
  }
  // Every page keeps the same height, so that the arrows stay under the finger.
  Box text = Stack(Caption(page.code).Named(stem_ + "Text").Size(34).Animate(RiseIn()));
  // A single page has no arrows to hold in place, so its text takes the height it needs.
  if (Count(pages_) > 1) text.Height(260);
  // The well is 60 taller than a small card, which leaves 30 above and below the centred row.
  return Dialog(title_, CloseButton(prefix_ + "CloseHelp", [this] { CloseHelp(); }).Silent(),
                Stack(Stack(page.picture(cardData_)).At(kCentre).Animate(RiseIn()))
                    .On(Surface::Well)
                    .Height(kSmallCard.y + 60),
                std::move(text), std::move(turns))
      .Width(1500);
}

}  // namespace dunmere
