/*
 * Joins a survivor with half cards into one upgraded survivor. The panel moves between three
 * views: the slots open the browser, a choice there returns to the slots, and a successful upgrade
 * leads to the complete page, whose button returns to the slots again. `upgrade_` holds only the
 * ids of the chosen cards, so each layout looks the cards up anew in the player's collection.
 * `CardRules` works out both the preview and the result from the same ids, and the collection is
 * saved only after a result is made.
 */
#include "online/cards/SurvivorUpgradePanel.h"

#include "data/rules/OnlineHelpers.h"
#include "online/cards/CardView.h"
#include "online/cards/CollectionParts.h"
#include "online/cards/SmallCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
using namespace collection;

namespace {

constexpr float kHalfSlotWidth = 190;

}  // namespace

SurvivorUpgradePanel::SurvivorUpgradePanel(SceneContext& scene)
    : Panel(scene.canvas, "upgradeS"),
      scene_(scene),
      help_(scene.canvas, scene.tables.cardData, "ups_helpPanel", "UPS_", "upstitle", CardHelp::UpgradePage()) {}

void SurvivorUpgradePanel::OpenUpgradeSCards() {
  upgrade_ = {};
  // The id is drawn once per upgrade, not per layout, so the preview and the card then made are
  // given the same one.
  finalId_ = OnlineHelpers::GenerateShortID(scene_.random);
  view_ = View::Slots;
  PlaySound(kCardClick);
  Open();
}

// The result points into the collection's own lists, so it must not be kept past a change to them.
// An empty or unknown id gives null, which the slots show as an empty place.
const CardOptions* SurvivorUpgradePanel::Find(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const std::vector<CardOptions>* list : {&scene_.kvmrjson.cards.pack, &scene_.kvmrjson.cards.free}) {
    if (const auto card = std::ranges::find(*list, id, &CardOptions::id); card != list->end()) return &*card;
  }
  return nullptr;
}

std::optional<CardOptions> SurvivorUpgradePanel::Preview() const {
  return CardRules::UPS_UpdateFinalCard(scene_.kvmrjson.cards, upgrade_, finalId_);
}

void SurvivorUpgradePanel::UPS_OpenFreeCards(CardType selectedType) {
  std::vector<CardOptions> cards = CardData::GetCardsByType(scene_.kvmrjson.cards.free, selectedType);
  // Survivors may come from the pack as well as from the free cards; half cards come from the free
  // ones alone.
  if (selectedType == CardType::Survivor) {
    std::ranges::copy(CardData::GetCardsByType(scene_.kvmrjson.cards.pack, selectedType), std::back_inserter(cards));
  }
  // With nothing to choose from, the panel stays on its slots.
  if (cards.empty()) return;
  browser_.Open(std::move(cards));
  view_ = View::Browser;
}

void SurvivorUpgradePanel::UPS_AddSelectedCard() {
  const CardOptions* chosen = browser_.Selected();
  if (view_ != View::Browser || !chosen) return;
  // The view goes back to the slots before the card is judged, so a half card that is refused also
  // closes the browser and leaves its slot as it was.
  view_ = View::Slots;
  const CardOptions* survivor = Find(upgrade_.survivor);
  switch (chosen->tp) {
    case CardType::Survivor:
      // The slots can be filled in either order, so a new survivor is checked against the halves
      // already placed. If a half gun was chosen first and this survivor has a gun, the half gun's
      // slot is emptied.
      upgrade_.survivor = chosen->id;
      // What he has already, he cannot take again.
      if (chosen->sp != CardSpec::None) upgrade_.halfSpec.clear();
      if (chosen->gn != CardGun::None) upgrade_.halfGun.clear();
      break;
    case CardType::HalfSpec:
      // Without a survivor there is nothing to check against, and the half card is taken as it is.
      if (!survivor || CardRules::CanTakeHalfCard(*survivor, *chosen)) upgrade_.halfSpec = chosen->id;
      break;
    case CardType::HalfGun:
      if (!survivor || CardRules::CanTakeHalfCard(*survivor, *chosen)) upgrade_.halfGun = chosen->id;
      break;
    default: break;
  }
}

void SurvivorUpgradePanel::MakeUpgradeSurvivor() {
  result_ = CardRules::MakeUpgradeSurvivor(scene_.kvmrjson.cards, upgrade_, finalId_);
  // On failure the choices, the id and the view all stay. The complete page reads `*result_`
  // unchecked, so its view may be set only past this line.
  if (!result_) return;
  upgrade_ = {};
  // The next upgrade needs an id of its own, as this one went into the card just made.
  finalId_ = OnlineHelpers::GenerateShortID(scene_.random);
  view_ = View::Complete;
  scene_.SaveDataAll();
}

Nodes SurvivorUpgradePanel::Slot(const std::string& id, CardType type, const char* code, Action remove) {
  const CardOptions* card = Find(id);
  // The survivor is shown whole, and the half cards he is to take beside him, small.
  const bool isWhole = type == CardType::Survivor;
  if (!card) {
    // The height keeps the small card's shape: 176 * 190 / 126, about 265. A filled half slot
    // below takes the same size, so the row holds its place as cards come and go.
    const Vec2 size = isWhole ? kCardSize : Vec2{kHalfSlotWidth, kSmallCard.y * kHalfSlotWidth / kSmallCard.x};
    return Column(EmptyCardSlot(
                      "UPS_OpenFreeCards", code, [this, type] { UPS_OpenFreeCards(type); }, size),
                  Spacer().Height(kControlHeight));
  }
  // The spacer under an empty slot stands where a filled one has its remove button.
  Nodes view = isWhole ? Nodes(CardView(*card, scene_.tables.cardData))
                       : Nodes(Stack(SmallCard(*card, scene_.tables.cardData, {}).At(kCentre))
                                   .Sized(kHalfSlotWidth, kSmallCard.y * kHalfSlotWidth / kSmallCard.x));
  return Column(std::move(view), Button("UPS_Remove", "cardpackremove", std::move(remove)).Sound(kCardClick));
}

Nodes SurvivorUpgradePanel::Slots() {
  const std::optional<CardOptions> preview = Preview();
  Nodes final = preview ? Nodes(CardView(*preview, scene_.tables.cardData).Named("ups_finalSlot").Animate(Pulse))
                        : Nodes(EmptyCardSlot("ups_emptyFinal", "upsfinal"));
  // The final card has no button of its own, so a spacer of a control's height lines it up with
  // the slots. The make button is enabled by the rules, not by whether a preview is shown.
  return Column(Row(Slot(upgrade_.survivor, CardType::Survivor, "upssurv", [this] { UPS_RemoveSurv(); }),
                    Column(Slot(upgrade_.halfSpec, CardType::HalfSpec, "upsspec", [this] { UPS_RemoveSpec(); }),
                           Slot(upgrade_.halfGun, CardType::HalfGun, "upsgun", [this] { UPS_RemoveGun(); }))
                        .Gap(12),
                    Image("ui/right", 72).Tint(kLightPaper), Column(std::move(final), Spacer().Height(kControlHeight)))
                    .Centred()
                    .Gap(24)
                    .On(Surface::Well, kBaize),
                ButtonRow(Button("UPS_OpenHelp", "cardhelp", [this] { help_.OpenHelp(); }).Silent(),
                          Button("MakeUpgradeSurvivor", "upsmake", [this] { MakeUpgradeSurvivor(); })
                              .Primary()
                              .Sound(kCardClick)
                              .Enabled(CardRules::CanUpgradeSurvivor(scene_.kvmrjson.cards, upgrade_))))
      .Named("ups_Parent");
}

Nodes SurvivorUpgradePanel::Layout() {
  Nodes body;
  switch (view_) {
    case View::Slots: body = Slots(); break;
    case View::Browser:
      // Going back only changes the view, so the choices made so far remain in `upgrade_`.
      body = BrowserPage(
          browser_, "ups_Free", scene_.tables.cardData, [this] { PlaySound(kCardClick); },
          {"UPS_CloseFreeCards", [this] { view_ = View::Slots; }},
          {"UPS_AddSelectedCard", [this] { UPS_AddSelectedCard(); }}, "chngput", BrowserRoom(canvas.Size()));
      break;
    case View::Complete:
      body = CompletePage("ups_completePanel", "upsdone", *result_, scene_.tables.cardData,
                          {"UPS_CloseComplete", [this] { view_ = View::Slots; }});
      break;
  }
  return Dialog("upstitle", CloseButton("CloseUpgradeSCards", [this] { Close(); }), std::move(body))
      .Width(kDialogWidth);
}

}  // namespace dunmere
