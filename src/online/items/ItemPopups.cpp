/*
 * Opens the description popups for guns, schemes and cards, and a plain warning for repair kits.
 * Guns and schemes share one panel, told apart by a flag. An opening method first copies the item
 * into its panel, because `Layout` draws from those fields, and then shows it with the caller's
 * callback. The cross closes the popup and runs that callback.
 */
#include "online/items/ItemPopups.h"

#include "data/rules/OnlineHelpers.h"
#include "online/cards/CardView.h"
#include "online/cards/PlayingCard.h"
#include "online/cards/TableArt.h"
#include "online/items/ItemWidgets.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

void ItemPopups::GunInfoOpen(const OnlineGuns& gun, Action onClosed) {
  gunPanel_.gun = gun;
  // Clears what an earlier scheme may have left in the shared panel.
  gunPanel_.isScheme = false;
  gunPanel_.Show(std::move(onClosed));
}

void ItemPopups::SchemeInfoOpen(GunType type, bool plusOne, Action onClosed) {
  const char scheme = scene_.kvmrjson.schm.at(ToIndex(type));
  const int level = plusOne ? NextSchemeLevel(scheme) : OnlineHelpers::GetSchemeCurrentLevelInt(scheme);
  // A scheme is shown as a gun with no owner and in full condition, at the level worked out above.
  GunInfoOpen({type, "", kFullCondition, level}, std::move(onClosed));
  // Must follow the call above, which resets the flag.
  gunPanel_.isScheme = true;
}

void ItemPopups::CardInfoOpen(const CardOptions& card, Action onClosed) {
  cardPanel_.card = card;
  cardPanel_.Show(std::move(onClosed));
}

void ItemPopups::OpenRepairKitInfo() { scene_.WarningOpen(Tr("rprkitdesc")); }

// Must list the same items as `InfoOpen`, or a caller that asks here first would offer a popup
// that never opens.
bool ItemPopups::HasInfo(Item item) {
  return item == Item::Gun || item == Item::Scheme || item == Item::Cards || item == Item::Rprkits;
}

void ItemPopups::InfoOpen(const Goods& goods) {
  if (goods.item == Item::Gun) GunInfoOpen(goods.gun);
  // Goods on offer add a level to the scheme, so the popup shows the level the base would reach,
  // not its present one.
  if (goods.item == Item::Scheme) SchemeInfoOpen(goods.gun.gun, true);
  if (goods.item == Item::Cards) CardInfoOpen(goods.card);
  if (goods.item == Item::Rprkits) OpenRepairKitInfo();
}

ItemPopups::Popup::Popup(SceneContext& scene, std::string name) : Panel(scene.canvas, std::move(name)), scene(scene) {}

void ItemPopups::Popup::Show(Action onClosed) {
  // Replaces any callback still waiting from an earlier opening, without calling it.
  onClosed_ = std::move(onClosed);
  Open();
}

void ItemPopups::Popup::Dismiss() {
  Close();
  // The callback is taken out of the member before it runs, so it runs once, and it can show this
  // same popup again with a new callback that is not wiped afterwards.
  if (const Action onClosed = std::exchange(onClosed_, {})) onClosed();
}

Nodes ItemPopups::Popup::Framed(std::string title, std::string closeName, float width, Nodes body) {
  return Dialog(std::move(title), CloseButton(std::move(closeName), [this] { Dismiss(); }), body).Width(width);
}

Nodes ItemPopups::GunPanel::Layout() {
  const GunSpecs& specs = scene.tables.gunsData[gun.gun];
  return Framed(
      ItemNameCode(isScheme ? Item::Scheme : Item::Gun), "GunInfoClose", 1080,
      Nodes::Of(Label("guninfoName", isScheme ? SchemeLine(gun.gun, gun.lvl) : GunLine(gun)).Heading().Centred(),
                Row(GunDisplay("guninfoIcon", specs.icon, isScheme).Sized(500, 280),
                    GunStatsList("guninfo", GunStats::Of(specs, gun.lvl)).Grow())
                    .Gap(32)));
}

namespace {

/// What a card of each type does in a match.
std::string RoleCode(CardType type) {
  switch (type) {
    case CardType::Survivor: return "cardinfosurv";
    case CardType::Zombie: return "cardinfozmb";
    case CardType::Defend: return "cardinfodef";
    case CardType::Additional: return "cardinfoadd";
    case CardType::HalfSpec:
    case CardType::HalfGun: return "cardinfohalf";
  }
  // Reached only by a value outside the cases above, which is described as a survivor.
  return "cardinfosurv";
}

}  // namespace

// The card on the felt of the card table, with its name and what it is for beside it.
Nodes ItemPopups::CardPanel::Layout() {
  const PlayingCard shown = PlayingCard::LoadCard(card, scene.tables.cardData);
  Nodes table = Felt();
  table.Add(CardView(shown).Named("cardinfoSlot").At(kCentre).Animate(PopIn));
  // The felt is 100 wider and 90 higher than the card, which leaves margins of 50 and 45 around
  // the centred card.
  Box felt = Stack(std::move(table)).Sized(kCardSize.x + 100, kCardSize.y + 90);
  return Framed(ItemNameCode(Item::Cards), "CardInfoClose", 1120,
                Row(std::move(felt), Column(Label("cardinfoName", shown.title).Heading(), Caption(RoleCode(card.tp)),
                                            Spacer(), Caption("cardinfospare").Note())
                                         .Gap(20)
                                         .Grow())
                    .Gap(36));
}

}  // namespace dunmere
