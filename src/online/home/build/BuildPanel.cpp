/*
 * Shows the cards in a scrolling row and carries out a press on one of them. Build changes the
 * record or refuses; after a success the house, the garrison and the effects are brought up to
 * date from the record and the game is saved. Which cards exist is settled once in the
 * constructor, while Layout makes their views from the current record.
 */
#include "online/home/build/BuildPanel.h"

#include "core/Locale.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/home/build/BuildCardView.h"
#include "online/home/build/BuildRules.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kCardStep = kBuildCardWidth + ui::kGap;
constexpr int kCardsPerPress = 2;
/// Four cards, and the edge of the next.
constexpr float kPanelWidth = 1820;

/// Something big raises dust at this many spots to each side of its middle.
constexpr int kDustSpots = 3;
constexpr float kDustSpacing = 0.5f;

}  // namespace

BuildPanel::BuildPanel(HomeContext& home) : Panel(home.scene.canvas, "buildPanel"), home_(home), scene_(home.scene) {
  // The stored pointers lead into the static table of BuildCard, which outlives the panel.
  for (const BuildCard& card : BuildCard::All()) {
    if (!scene_.offlineMode || !card.IsOnlineOnly()) cards_.push_back(&card);
  }
  home.buttons.Connect("buildButton", {.open = [this] { Open(); }});
}

void BuildPanel::BuildAndShow(const BuildCard& card) {
  const BuildQuote quote = Build(scene_.kvmrjson, card, scene_.random);
  // Of the refusals only this one is explained by a warning. The others return silently, as their
  // buttons are disabled anyway.
  if (quote.verdict == BuildQuote::Verdict::Unprepared) scene_.WarningOpen(Tr(quote.warningCode));
  if (!quote.IsPossible()) return;

  // The quote dates from before the build, so its count is the index of the new building: with two
  // rooms standing, the third is looked up at 2. A supply matches neither test and goes straight
  // on to the save.
  if (const auto* building = std::get_if<Building>(&card.what)) ShowBuilding(*building, quote.count);
  if (std::holds_alternative<FenceType>(card.what)) ShowFence();
  scene_.SaveDataOffline();
}

void BuildPanel::ShowBuilding(Building building, int index) {
  // The house takes in the changed record first, because it is asked further down for the place of
  // the new building.
  home_.house.Load(scene_.kvmrjson);
  home_.garrison.LoadGenerator();
  if (building == Building::Pen) onPenBuilt();
  // The room may have grown over defences, which the record has moved out.
  if (building == Building::Room) home_.garrison.ReloadFences();

  PlaySound("ui/build");
  const Vec2 foot = home_.house.buildings.PlaceOf(building, index);
  // A room or a pen raises seven puffs, from 1.5 left of the foot to 1.5 right of it. With 0 the
  // loop runs once, at the foot itself.
  const int spots = building == Building::Room || building == Building::Pen ? kDustSpots : 0;
  for (int i = -spots; i <= spots; ++i)
    home_.garrison.Effects().Microdust(foot + Vec2{kDustSpacing * static_cast<float>(i), 0});
}

void BuildPanel::ShowFence() {
  home_.garrison.ReloadPeople();
  home_.garrison.ReloadFences();
  PlaySound("ui/build");
  // A new defence is entered in the record at x = 0, so the dust rises there.
  home_.garrison.Effects().Microdust({0, kGroundY});
}

void BuildPanel::ScrollCards(int cards) {
  Find<ui::Scroll>("buildScroll")->Page(kCardStep * static_cast<float>(cards));
}

ui::Button BuildPanel::Shortcut(std::string name, std::string code, std::string icon, Buildable first) {
  // Searched in cards_ and not in the full table, because offline mode leaves cards out: Trap is
  // at 20 with all cards, but at 18 without Banner and Antenna.
  const auto index = std::ranges::find(cards_, &BuildCard::Of(first)) - cards_.begin();
  return ui::Button(std::move(name), std::move(code),
                    [this, index] { Find<ui::Scroll>("buildScroll")->JumpTo(kCardStep * static_cast<float>(index)); })
      .Icon(std::move(icon))
      .Face(ui::kDarkPaper, ui::kInk)
      .Grow();
}

ui::Nodes BuildPanel::Layout() {
  ui::Nodes cards;
  for (const BuildCard* card : cards_) {
    cards.Add(BuildCardView(scene_.kvmrjson, *card, [this, card] { BuildAndShow(*card); }));
  }
  return ui::Dialog("buildtitle", ui::CloseButton("BuildClose", [this] { Close(); }),
                    ui::Scroll("buildScroll", ui::Row(cards).Stretch()).Horizontal(),
                    ui::Row(ui::IconButton("BuildLeft", "ui/left", [this] { ScrollCards(-kCardsPerPress); }),
                            Shortcut("ShowDefences", "builddefences", "icons/repair", FenceType::Provoloka),
                            Shortcut("ShowBuildings", "buildbuildings", "icons/build", Building::Room),
                            Shortcut("ShowSupplies", "buildsupplies", "icons/trap", Supply::Trap),
                            ui::IconButton("BuildRight", "ui/right", [this] { ScrollCards(kCardsPerPress); })))
      .Width(kPanelWidth);
}

}  // namespace dunmere
