/*
 * Lets the player page through pairs of zombie cards, see what each would become, and make the
 * merge. UPZ_LoadZombiePairs fills `pairs_` and `merged_` side by side, and `page_`, counted from
 * 1, picks the same place in both. A merge moves the view to the finished card; closing that loads
 * the pairs again, because the cards have changed.
 */
#include "online/cards/ZombieMergePanel.h"

#include "data/rules/OnlineHelpers.h"
#include "online/cards/CardView.h"
#include "online/cards/CollectionParts.h"
#include "online/cards/SmallCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
using namespace collection;

ZombieMergePanel::ZombieMergePanel(SceneContext& scene)
    : Panel(scene.canvas, "upgradeZ"),
      scene_(scene),
      help_(scene.canvas, scene.tables.cardData, "upz_helpPanel", "UPZ_", "upztitle", CardHelp::MergePage()) {}

void ZombieMergePanel::OpenUpgradeZCards() {
  // Loaded before opening, so the first layout has its pairs, and the view is reset in case the
  // finished card was showing last time.
  UPZ_LoadZombiePairs();
  view_ = View::Pairs;
  PlaySound(kCardClick);
  Open();
}

void ZombieMergePanel::UPZ_LoadZombiePairs() {
  pairs_ = CardRules::UPZ_LoadZombiePairs(scene_.kvmrjson.cards);
  merged_.clear();
  for (const CardRules::ZombiePair& pair : pairs_) {
    // The id is drawn with the preview and later given to MakeUpgradeZombie. A pair without a
    // result leaves `merged_` shorter than `pairs_`, so their places no longer match; Pair then
    // shows the empty slot.
    if (auto merged =
            CardRules::MergedZombie(scene_.kvmrjson.cards, pair, OnlineHelpers::GenerateShortID(scene_.random))) {
      merged_.push_back(std::move(*merged));
    }
  }
  page_ = 1;
}

// With three pairs it stops at 3; with none the inner `max` keeps the page at 1, its lowest value.
void ZombieMergePanel::UPZ_Next() { page_ = std::min(page_ + 1, std::max(Count(pairs_), 1)); }

void ZombieMergePanel::UPZ_Prev() { page_ = std::max(page_ - 1, 1); }

void ZombieMergePanel::MakeUpgradeZombie() {
  // With no pairs the page is still 1, which is above 0 and returns here, so `page_ - 1` below is
  // a valid index.
  if (page_ > Count(pairs_) || page_ > Count(merged_)) return;
  result_ = CardRules::MakeUpgradeZombie(scene_.kvmrjson.cards, pairs_[page_ - 1], merged_[page_ - 1].id);
  // A merge that gives nothing leaves the pairs on view and saves nothing. Layout dereferences
  // `result_` in the Complete view, so the view changes only once it is set.
  if (!result_) return;
  view_ = View::Complete;
  scene_.SaveDataAll();
}

void ZombieMergePanel::UPZ_CloseComplete() {
  view_ = View::Pairs;
  UPZ_LoadZombiePairs();
}

namespace {

constexpr float kPlus = 48;
// The two gaps and the plus take 2 * 12 + 48 = 72 from a whole card's height, and the small cards
// share the rest.
constexpr float kPairGap = 12;
/// The pair's cards, times the table's: the two with the plus between them stand as tall as a whole card.
constexpr float kPairSize = (kCardSize.y - 2 * kPairGap - kPlus) / (2 * kSmallCard.y);

}  // namespace

Nodes ZombieMergePanel::Pair() {
  if (pairs_.empty() || merged_.size() != pairs_.size()) {
    return Column(EmptyCardSlot("upz_noCards", "upznocards").At(kCentre),
                  ButtonRow(Button("UPZ_OpenHelp", "cardhelp", [this] { help_.OpenHelp(); }).Silent(),
                            Button("MakeUpgradeZombie", "upzmake", [] {}).Primary().Enabled(false)));
  }
  const PlayerCards& cards = scene_.kvmrjson.cards;
  const CardRules::ZombiePair& pair = pairs_[page_ - 1];
  const auto find = [&cards](const std::string& id) {
    // The pack is searched first, then the free cards. The second result is used directly, so an
    // id must be in one of the two.
    const auto deck = std::ranges::find(cards.pack, id, &CardOptions::id);
    return deck != cards.pack.end() ? *deck : *std::ranges::find(cards.free, id, &CardOptions::id);
  };
  const std::string counter = std::to_string(page_) + "/" + std::to_string(Count(pairs_));
  return Column(
      Row(IconButton("upz_LeftButton", "ui/left", [this] { UPZ_Prev(); }).Sound(kCardClick).Visible(page_ > 1),
          // The pair small, one above the other as tall as what they make, and that whole.
          Column(SmallCard(find(pair.first), scene_.tables.cardData, {.size = kPairSize, .name = "upz_firstCard"}),
                 Image("ui/plus", kPlus).Tint(kLightPaper).At(kCentre),
                 SmallCard(find(pair.second), scene_.tables.cardData, {.size = kPairSize, .name = "upz_backCard"}))
              .Gap(kPairGap),
          Image("ui/right", 96).Tint(kLightPaper),
          CardView(merged_[page_ - 1], scene_.tables.cardData).Named("upz_upgradedCard").Animate(Pulse),
          IconButton("upz_RightButton", "ui/right", [this] { UPZ_Next(); })
              .Sound(kCardClick)
              .Visible(page_ < Count(pairs_)))
          .Centred()
          .Gap(60)
          .On(Surface::Well, kBaize),
      Label("upz_PagesCounter", counter).Centred(),
      ButtonRow(Button("UPZ_OpenHelp", "cardhelp", [this] { help_.OpenHelp(); }).Silent(),
                Button("MakeUpgradeZombie", "upzmake", [this] { MakeUpgradeZombie(); }).Primary().Sound(kCardClick)));
}

Nodes ZombieMergePanel::Layout() {
  Nodes body;
  switch (view_) {
    case View::Pairs: body = Pair(); break;
    case View::Complete:
      body = CompletePage("upz_completePanel", "upzdone", *result_, scene_.tables.cardData,
                          {"UPZ_CloseComplete", [this] { UPZ_CloseComplete(); }});
      break;
  }
  return Dialog("upztitle", CloseButton("CloseUpgradeZCards", [this] { Close(); }), std::move(body))
      .Width(kDialogWidth);
}

}  // namespace dunmere
