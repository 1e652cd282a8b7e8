/*
 * Lets the player fill every slot with a free card and trade the lot for a result. The views lead
 * from the slots to a choice of type, on to a browser of that type's cards and back, with
 * `changeSlotID_` remembering which slot is being filled. Slots hold card ids only, so placing or
 * removing a card leaves the collection alone until the exchange is made. The help page stands
 * outside this path.
 */
#include "online/cards/CardChangePanel.h"

#include "cards/CardRules.h"
#include "online/cards/CardView.h"
#include "online/cards/CollectionParts.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
using namespace collection;

namespace {

// Indexed by `ToIndex`, so the codes must stay in the order of `CardType`.
constexpr std::array kTypeCodes = {"cardtypesrv", "cardtypezmb",  "cardtypedef",
                                   "cardtypeadd", "cardtypespec", "weapon"};

}  // namespace

CardChangePanel::CardChangePanel(SceneContext& scene)
    : Panel(scene.canvas, "cardchange"),
      scene_(scene),
      help_(scene.canvas, scene.tables.cardData, "chng_helpPanel", "CHNG_", "chngtitle", CardHelp::ExchangePage()) {}

void CardChangePanel::OpenCardChange() {
  slots_ = {};
  result_.reset();
  view_ = View::Slots;
  PlaySound(kCardClick);
  Open();
}

// Free cards of the type, less those already lying in slots, so that no card can be placed twice.
// With five free survivors and two of them in slots, three are offered.
std::vector<CardOptions> CardChangePanel::Offered(CardType type) const {
  std::vector<CardOptions> cards = CardData::GetCardsByType(scene_.kvmrjson.cards.free, type);
  for (const std::string& id : slots_) {
    if (id.empty()) continue;
    if (const auto held = std::ranges::find(cards, id, &CardOptions::id); held != cards.end()) cards.erase(held);
  }
  return cards;
}

// Gives null for an empty slot and also for an id that the free cards do not hold. The pointer
// leads into that list, so it must not be kept across a change to it.
const CardOptions* CardChangePanel::Placed(int slot) const {
  if (slots_.at(slot).empty()) return nullptr;
  const std::vector<CardOptions>& free = scene_.kvmrjson.cards.free;
  const auto card = std::ranges::find(free, slots_.at(slot), &CardOptions::id);
  return card == free.end() ? nullptr : &*card;
}

// The slot is remembered here for the type and browser views, which index `slots_` with it
// unchecked.
void CardChangePanel::CHNG_AddCardOpen(int chng_slotID) {
  if (chng_slotID < 0 || chng_slotID >= kSlots) return;
  changeSlotID_ = chng_slotID;
  view_ = View::Types;
}

void CardChangePanel::CHNG_OpenFreeCards(CardType selectedType) {
  // The slot's own card is offered again, since placing another gives it back.
  const std::string own = std::exchange(slots_.at(changeSlotID_), {});
  std::vector<CardOptions> cards = Offered(selectedType);
  // The id goes back before the early return below, so that a type with no cards leaves the slot
  // as it was.
  slots_.at(changeSlotID_) = own;
  if (cards.empty()) return;
  browser_.Open(std::move(cards));
  view_ = View::Browser;
}

void CardChangePanel::CHNG_AddSelectedCard() {
  const CardOptions* chosen = browser_.Selected();
  // The browser keeps its cards and its choice after it is left, so a choice counts only while its
  // view is up.
  if (view_ != View::Browser || !chosen) return;
  // Overwriting the id is enough to release the card that lay here before.
  slots_.at(changeSlotID_) = chosen->id;
  view_ = View::Slots;
}

void CardChangePanel::CHNG_RemoveCard(int chng_slotID) {
  if (chng_slotID < 0 || chng_slotID >= kSlots) return;
  slots_.at(chng_slotID).clear();
}

void CardChangePanel::MakeChange() {
  if (std::ranges::any_of(slots_, &std::string::empty)) return;
  result_ = CardRules::MakeChange(scene_.kvmrjson.cards, slots_, scene_.tables.cardData, scene_.random);
  // Cleared only after the exchange has read the ids, and cleared even when it gives no result;
  // the player then stays on the slots, now empty, and nothing is saved.
  slots_ = {};
  if (!result_) return;
  view_ = View::Complete;
  scene_.SaveDataAll();
}

Nodes CardChangePanel::Slots() {
  Nodes slots;
  for (int i = 0; i < kSlots; ++i) {
    const CardOptions* card = Placed(i);
    if (!card) {
      // The spacer takes the place of the buttons under a filled slot, so that both kinds line up.
      slots.Add(Column(EmptyCardSlot("CHNG_AddCardOpen", "chngplace", [this, i] { CHNG_AddCardOpen(i); }),
                       Spacer().Height(kControlHeight)));
      continue;
    }
    slots.Add(Column(
        CardView(*card, scene_.tables.cardData),
        Row(Button("CHNG_RemoveCard", "cardpackremove", [this, i] { CHNG_RemoveCard(i); }).Sound(kCardClick).Grow(),
            Button("CHNG_AddCardOpen", "cardpackreplace", [this, i] { CHNG_AddCardOpen(i); })
                .Sound(kCardClick)
                .Grow())));
  }
  // The same test guards `MakeChange`, so the button is enabled just when the exchange would go
  // ahead.
  const bool isReady = std::ranges::none_of(slots_, &std::string::empty);
  return Column(Row(slots).Centred().Gap(40).On(Surface::Well, kBaize),
                ButtonRow(Button("CHNG_OpenHelp", "cardhelp", [this] { help_.OpenHelp(); }).Silent(),
                          Button("MakeChange", "chngmake", [this] { MakeChange(); })
                              .Primary()
                              .Sound(kCardClick)
                              .Enabled(isReady)))
      .Named("chng_Parent");
}

Nodes CardChangePanel::Types() {
  Nodes buttons;
  // The slot's own card is lifted out while counting, so that each number matches what
  // `CHNG_OpenFreeCards` will offer. If the slot holds the only free zombie, that type still shows
  // 1 and stays enabled.
  const std::string own = std::exchange(slots_.at(changeSlotID_), {});
  for (const CardType type : AllOf<CardType>()) {
    const int count = Count(Offered(type));
    buttons.Add(Button("chng_addButton", Label(Tr(kTypeCodes[ToIndex(type)]) + " (" + std::to_string(count) + ")"),
                       [this, type] { CHNG_OpenFreeCards(type); })
                    .Sound(kCardClick)
                    .Enabled(count > 0));
  }
  slots_.at(changeSlotID_) = own;
  return Column(
             Caption("cardpackchoosetype").Centred(), Grid(3, buttons).Gap(18),
             Button("CHNG_AddCardClose", "cardpackback", [this] { view_ = View::Slots; }).Sound(kCardClick).Cancels())
      .Gap(24)
      .Named("chng_addPanel");
}

Nodes CardChangePanel::Layout() {
  Nodes body;
  switch (view_) {
    case View::Slots: body = Slots(); break;
    case View::Types: body = Types(); break;
    case View::Browser:
      body = BrowserPage(
          browser_, "chng_Free", scene_.tables.cardData, [this] { PlaySound(kCardClick); },
          {"CHNG_CloseFreeCards", [this] { view_ = View::Types; }},
          {"CHNG_AddSelectedCard", [this] { CHNG_AddSelectedCard(); }}, "chngput", BrowserRoom(canvas.Size()));
      break;
    case View::Complete:
      // The result can be dereferenced because this view is entered only once `MakeChange` has
      // one, and `OpenCardChange` resets the result and the view together.
      body = CompletePage("chng_completePanel", "chngdone", *result_, scene_.tables.cardData,
                          {"CHNG_CloseComplete", [this] { view_ = View::Slots; }});
      break;
  }
  return Dialog("chngtitle", CloseButton("CloseCardChange", [this] { Close(); }), std::move(body)).Width(kDialogWidth);
}

}  // namespace dunmere
