/*
 * Edits the deck of the live record through a fixed row of slots. Each slot holds a card's id or
 * nothing, and currentcardID_ picks the slot that the large card, its buttons and the shown page
 * follow. The side turns from the row to a choice of type, then to a browser of free cards, and
 * back. Removals and swaps go through the rules into the record first, and the slot follows only
 * when they succeed. Slots are filled on opening and emptied on leaving, when the record is saved.
 */
#include "online/cards/CardPackPanel.h"

#include "cards/CardRules.h"
#include "data/records/Limits.h"
#include "engine/draw/Shapes.h"
#include "online/cards/CardArt.h"
#include "online/cards/CardView.h"
#include "online/cards/CollectionParts.h"
#include "online/cards/SmallCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

using collection::kBaize;
using collection::kCardClick;

// These four arrays run in parallel: one index gives a type, its counter, its name and its add
// button, so a change of order must be made in all of them.
constexpr std::array kDeckTypes = {CardType::Survivor, CardType::Zombie, CardType::Defend, CardType::Additional};
constexpr std::array kCounterCodes = {"cardsurvcnt", "cardzmbcnt", "carddefcnt", "cardaddcnt"};
constexpr std::array kTypeCodes = {"cardtypesrv", "cardtypezmb", "cardtypedef", "cardtypeadd"};
constexpr std::array kAddButtons = {"addsurvButton", "addzombieButton", "adddefendButton", "addadditionalButton"};
constexpr float kSlotGap = 18;
/// The deck's row of slots: as wide as the well beside the chosen card allows, between the arrows.
constexpr float kSlotRowWidth =
    collection::kDialogWidth - 4 * kGap - kCardSize.x - 32 - 2 * kGap - 2 * (kControlHeight + kSlotGap);
/// Its cards, times the table's, as large as fill that width.
constexpr float kSlotSize =
    (kSlotRowWidth - (CardPackPanel::kSlotsPerPage - 1) * kSlotGap) / (CardPackPanel::kSlotsPerPage * kSmallCard.x);

int CountOf(std::span<const CardOptions> cards, CardType type) {
  return static_cast<int>(std::ranges::count(cards, type, &CardOptions::tp));
}

// Additional cards have a quota of their own; the three other types share one.
int WantedOf(CardType type) {
  return type == CardType::Additional ? CardData::kAdditionalsPerDeck : CardData::kFightersPerType;
}

}  // namespace

CardPackPanel::CardPackPanel(SceneContext& scene)
    : Panel(scene.canvas, "cardpack"), scene_(scene), question_(scene.canvas, "packWarningPanel") {}

void CardPackPanel::Click() { PlaySound(kCardClick); }

void CardPackPanel::OpenCardPack() {
  PlayerCards& cards = scene_.kvmrjson.cards;
  // The record is written here only if the order had to change, so opening a sorted deck saves
  // nothing.
  if (CardRules::CardPackNeedSorting(cards.pack)) {
    CardRules::CardPackSorting(cards);
    scene_.SaveDataAll();
  }
  // The empty slots come first, then the deck in its order.
  slots_.assign(kDeckSize, {});
  // The deck is cut to the number of slots, which keeps the index below from going negative; cards
  // beyond that stay in the record without a slot.
  const int deck = std::min(Count(cards.pack), kDeckSize);
  // The deck is pushed to the end: with three cards, they fill slots kDeckSize - 3 to kDeckSize -
  // 1.
  for (int i = 0; i < deck; ++i) slots_[kDeckSize - deck + i] = cards.pack[i].id;
  // The first slot is empty unless the deck is full, so an unfinished deck opens with a place to
  // fill chosen.
  currentcardID_ = 0;
  view_ = View::Row;
  Click();
  Open();
}

void CardPackPanel::CloseCardPack() {
  if (CardData::CardPackIsGood(scene_.kvmrjson.cards.pack)) return Leave();
  // Yes keeps the player editing; leaving an invalid deck is the answer that needs thought.
  question_.Ask({.title = "cardpackwarntitle",
                 .text = "cardpackwarn",
                 .picture = "icons/cards",
                 .yes = {"PackWarningYes", {}},
                 .no = {"PackWarningNo", [this] { Leave(); }},
                 .isDangerous = false});
}

void CardPackPanel::Leave() {
  // With no slots, Current finds no card, so nothing is chosen once the panel is left.
  slots_.clear();
  Close();
  // The panel does not save after a removal or a swap, so this call is what writes them, even when
  // the deck is left invalid.
  scene_.SaveDataAll();
}

// Looks the card up by id each time, because removals and swaps change the pack. The pointer is
// good only until the next such change. It is null for an empty slot and for an id that the pack
// no longer holds.
const CardOptions* CardPackPanel::Current() const {
  if (currentcardID_ >= Count(slots_) || slots_[currentcardID_].empty()) return nullptr;
  const std::vector<CardOptions>& pack = scene_.kvmrjson.cards.pack;
  const auto card = std::ranges::find(pack, slots_[currentcardID_], &CardOptions::id);
  return card == pack.end() ? nullptr : &*card;
}

void CardPackPanel::CardPackNext() {
  if (currentcardID_ >= kDeckSize - 1) return;
  ++currentcardID_;
}

void CardPackPanel::CardPackPrev() {
  if (currentcardID_ <= 0) return;
  --currentcardID_;
}

void CardPackPanel::ClickedInCardPack(int clickedCardID) {
  // A click on the slot already chosen stops here, before the sound.
  if (clickedCardID == currentcardID_ || clickedCardID < 0 || clickedCardID >= kDeckSize) return;
  Click();
  currentcardID_ = clickedCardID;
}

void CardPackPanel::RemoveCardFromPackYes() {
  // Current is asked first, so an empty slot never sends an empty id to the rules.
  if (!Current() || !CardRules::RemoveCardFromPack(scene_.kvmrjson.cards, slots_[currentcardID_])) return;
  // The slot stays as a gap and the others keep their places, so the choice does not jump and the
  // next card added fills this same slot.
  slots_[currentcardID_].clear();
}

void CardPackPanel::AddCardToPackOpen() { view_ = View::AddPanel; }

void CardPackPanel::OpenFreeCards(CardType selectedType) {
  std::vector<CardOptions> cards = CardData::GetCardsByType(scene_.kvmrjson.cards.free, selectedType);
  // The buttons of types without free cards are disabled as well; this keeps an empty browser from
  // opening through a direct call.
  if (cards.empty()) return;
  browser_.Open(std::move(cards));
  view_ = View::Browser;
}

void CardPackPanel::CloseFreeCards() { view_ = View::AddPanel; }

void CardPackPanel::AddSelectedCardToPack() {
  const CardOptions* chosen = browser_.Selected();
  // Without a chosen card nothing happens and the view stays; once there is one, the panel returns
  // to the row even if the rules refuse it.
  if (view_ != View::Browser || !chosen) return;
  const std::string id = chosen->id;
  const CardOptions* current = Current();
  // One call serves both cases: a filled slot passes the id of the card to be replaced, an empty
  // slot an empty id. The conditional makes a string of its own, so that id does not hang on the
  // pack while the pack changes.
  if (CardRules::PutCardInPack(scene_.kvmrjson.cards, id, current ? current->id : std::string())) {
    slots_[currentcardID_] = id;
  }
  view_ = View::Row;
}

Nodes CardPackPanel::Counters() const {
  const std::vector<CardOptions>& pack = scene_.kvmrjson.cards.pack;
  Nodes counters;
  for (size_t i = 0; i < kDeckTypes.size(); ++i) {
    // Counted from the record rather than from the slots, the same cards that CloseCardPack
    // judges.
    const int count = CountOf(pack, kDeckTypes[i]);
    const int wanted = WantedOf(kDeckTypes[i]);
    // Green needs the exact number: for a quota of six, both 5/6 and 7/6 are red.
    const std::string markup = Tr(kCounterCodes[i]) + (count == wanted ? " <color=#1F9C1D>" : " <color=#9C1D1D>") +
                               std::to_string(count) + "/" + std::to_string(wanted) + "</color>";
    counters.Add(Label(std::string(kCounterCodes[i]) + "Counter", markup).Bold().OneLine());
  }
  return Row(counters).Centred().Gap(40);
}

Nodes CardPackPanel::Zoom() {
  if (const CardOptions* card = Current()) {
    // The buttons show only beside the row. While a type or a free card is being picked, the card
    // alone stays in view, as the one to be replaced.
    return Column(CardView(*card, scene_.tables.cardData),
                  Row(Button("RemoveCardFromPackAsk", "cardpackremove",
                             [this] {
                               question_.Ask({.title = "cardpackremovetitle",
                                              .text = "cardpackremoveask",
                                              .picture = "icons/cards",
                                              .yes = {"RemoveCardFromPackYes", [this] { RemoveCardFromPackYes(); }},
                                              .no = {"RemoveCardFromPackNo", {}}});
                             })
                          .Danger()
                          .Sound(kCardClick)
                          .Grow(),
                      Button("AddCardToPackOpen", "cardpackreplace", [this] { AddCardToPackOpen(); })
                          .Sound(kCardClick)
                          .Grow())
                      .Named("cardpackControls")
                      .Visible(view_ == View::Row))
        .Width(kCardSize.x);
  }
  // The button has the same name and action as the replace button of a filled slot; whether a card
  // is added or swapped is settled later, in AddSelectedCardToPack.
  return Column(collection::EmptyCardSlot("cardpackEmpty", "cardpackempty"),
                Button("AddCardToPackOpen", "cardpackadd", [this] { AddCardToPackOpen(); })
                    .Primary()
                    .Sound(kCardClick)
                    .Visible(view_ == View::Row))
      .Width(kCardSize.x);
}

Nodes CardPackPanel::SlotRow() {
  // The page is worked out from the chosen slot and not stored, so moving the choice past the last
  // slot of a page turns the page by itself.
  const int page = currentcardID_ / kSlotsPerPage;
  Nodes views;
  const std::vector<CardOptions>& pack = scene_.kvmrjson.cards.pack;
  for (int i = page * kSlotsPerPage; i < std::min((page + 1) * kSlotsPerPage, kDeckSize); ++i) {
    const auto card = std::ranges::find(pack, slots_[i], &CardOptions::id);
    // The index is captured by value, since the click comes long after the loop has ended.
    const Action onClick = [this, i] { ClickedInCardPack(i); };
    // An id that the pack does not hold is drawn as an empty slot, in step with Current, which
    // finds no card for it either.
    if (slots_[i].empty() || card == pack.end()) {
      const bool isCurrent = i == currentcardID_;
      views.Add(Button("slot",
                       Stack(Painting([isCurrent](DrawList& list, const Rect& rect) {
                               AddRoundedRect(list, rect, kSmallCorner * kSlotSize,
                                              kInk.Faded(isCurrent ? 0.45f : 0.25f));
                               if (isCurrent) {
                                 // The rim lies 4 outside the slot and its corner radius grows by
                                 // the same 4, so both curves share a centre.
                                 AddRoundedRim(list, rect.Grown(4), kSmallCorner * kSlotSize + 4, 5, kAmber, kAmber);
                               }
                             }).Fill(),
                             Image("ui/plus", 48 * kSlotSize).Tint(kLightPaper).At(kCentre))
                           .Sized(kSmallCard.x * kSlotSize, kSmallCard.y * kSlotSize),
                       onClick)
                    .Plain()
                    .Silent());
    } else {
      views.Add(SmallCard(*card, scene_.tables.cardData,
                          {.isSelected = i == currentcardID_, .size = kSlotSize, .name = "slot", .onClick = onClick}));
    }
  }
  // Pages count from 1 for the player, and the division rounds up so that a part-filled last page
  // counts: 22 slots at 5 a page would give 26 / 5 = 5.
  const std::string counter =
      std::to_string(page + 1) + "/" + std::to_string((kDeckSize + kSlotsPerPage - 1) / kSlotsPerPage);
  return Column(Row(IconButton("cardpackLeftButton", "ui/left", [this] { CardPackPrev(); })
                        .Sound(kCardClick)
                        .Enabled(currentcardID_ > 0),
                    Row(views).Gap(kSlotGap).Named("cardpackContent"),
                    IconButton("cardpackRightButton", "ui/right", [this] { CardPackNext(); })
                        .Sound(kCardClick)
                        .Enabled(currentcardID_ < kDeckSize - 1))
                    .Centred()
                    .Gap(kSlotGap),
                Label("cardpackPagesCounter", counter).Bold().Centred().Inked(kLightPaper), Counters())
      .Gap(20);
}

Nodes CardPackPanel::AddPanel() {
  const std::vector<CardOptions>& free = scene_.kvmrjson.cards.free;
  Nodes buttons;
  for (size_t i = 0; i < kDeckTypes.size(); ++i) {
    const int count = CountOf(free, kDeckTypes[i]);
    // The type is copied into the action, as the loop index is gone by the time of the click.
    buttons.Add(Button(kAddButtons[i], Label(Tr(kTypeCodes[i]) + " (" + std::to_string(count) + ")").OneLine(),
                       [this, type = kDeckTypes[i]] { OpenFreeCards(type); })
                    .Sound(kCardClick)
                    .Enabled(count > 0));
  }
  return Column(Caption("cardpackchoosetype").Centred().Inked(kLightPaper), Grid(2, buttons).Gap(18),
                Button("AddCardToPackClose", "cardpackback", [this] { view_ = View::Row; }).Sound(kCardClick).Cancels())
      .Gap(24)
      .Named("addtopackPanel");
}

Nodes CardPackPanel::Layout() {
  Nodes side;
  switch (view_) {
    case View::Row: side = SlotRow(); break;
    case View::AddPanel: side = AddPanel(); break;
    case View::Browser:
      // Beside the page stands the chosen card of the deck, and around it the well that both share.
      side = collection::BrowserPage(
          browser_, "cardpackFree", scene_.tables.cardData, [this] { Click(); },
          {"CloseFreeCards", [this] { CloseFreeCards(); }},
          {"AddSelectedCardToPack", [this] { AddSelectedCardToPack(); }}, "cardpackput",
          collection::BrowserRoom(canvas.Size(), {kCardSize.x + 32 + 2 * kGap, 2 * kGap}));
      break;
  }
  // The large card stands on the left in every view. The spacers keep the side centred in its
  // well, which is stretched to the height of the row.
  return Dialog("cardpacktitle", CloseButton("CloseCardPack", [this] { CloseCardPack(); }),
                Row(Zoom(), Column(Spacer(), std::move(side), Spacer()).Grow().On(Surface::Well, kBaize))
                    .Gap(32)
                    .Stretch())
      .Width(collection::kDialogWidth);
}

}  // namespace dunmere
