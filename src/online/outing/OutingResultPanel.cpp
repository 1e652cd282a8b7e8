/*
 * Turns an outing's settlement into two lists of rows and shows them side by side. `RowOf` picks
 * the wording and icon of a line by its kind, and `Add` puts the row into the lost or the found
 * list. Adding a row or clearing refreshes the panel, and `Layout` builds both columns anew from
 * the lists.
 */
#include "online/outing/OutingResultPanel.h"

#include "core/Locale.h"
#include "data/tables/GatheringPlaces.h"
#include "online/items/GunText.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// The text code of a counted item's row.
std::string_view CountCode(Item item) {
  switch (item) {
    case Item::Bullets: return "eventbullets";
    case Item::Food: return "eventfood";
    case Item::Water: return "eventwater";
    case Item::Wood: return "eventwood";
    case Item::Stone: return "eventstone";
    case Item::Metal: return "eventmetal";
    case Item::Medkits: return "eventmedkits";
    case Item::Fuel: return "eventfuel";
    case Item::Details: return "odetails";
    case Item::Rprkits: return "rprkit";
    case Item::Tickets: return "olottotic";
    default: return "";
  }
}

/// In the order of `kGatheringPlaces`.
constexpr std::string_view kToolCodes[] = {"crftrod", "crftbucket", "crftsaw", "crftpick"};

}  // namespace

OnlineRaidAwardItem RowOf(const SettlementLine& line, const Tables& tables) {
  using enum SettlementLine::Kind;
  switch (line.kind) {
    // Kinds that share a case get the same row here; whether it is a loss is asked of the line in
    // `Add`.
    case Spent:
    case Found: return CountRow(CountCode(line.item), line.count, ItemIcon(line.item));
    case Died:
    case Joined: return PersonRow(line.person, tables);
    case Fell:
      return OnlineRaidAwardItem::Plain(Literal(line.person.name) + " (1)", tables.peopleData[line.person.skin].head);
    case GunLost:
    case GunFound: return GunRow(line.gun, tables);
    case ZombieLost:
    case Caught: return ZombieRow(line.zombie, tables);
    case Card:
      return {
          .kind = OnlineRaidAwardItem::Kind::Card, .icon = "icons/cards", .count = Tr("itemCards"), .card = line.card};
    // `slot` is the gun type here. It words the line together with `count`, and travels on in the
    // row's `gunHP`, which for a scheme is no condition.
    case Scheme:
      return {.kind = OnlineRaidAwardItem::Kind::Scheme,
              .icon = "icons/scheme",
              .count = SchemeLine(static_cast<GunType>(line.slot), line.count),
              .gunHP = line.slot};
    // `slot` indexes both tables unchecked, so it must be 0 to 3 and their orders must match: slot
    // 2 takes "crftsaw" and the icon of the third gathering place.
    case Tool: return CountRow(kToolCodes[line.slot], 1, kGatheringPlaces[line.slot].toolIcon);
    case Clover: return CountRow("clvr", 1, "icons/clover");
    case QuestMap: return OnlineRaidAwardItem::Plain(Tr("glmap") + "  (1)", "icons/raid");
    case Scientist: return OnlineRaidAwardItem::Plain(Tr("glsc") + " (1)", "icons/scientist");
  }
  // Reached only by a kind that has no case above.
  return {};
}

void OutingResultPanel::Clear() {
  title_ = kDefaultTitle;
  lost_.clear();
  found_.clear();
  Refresh();
}

void OutingResultPanel::AddNewAwardItem(List list, std::string title, std::string icon) {
  Add(list, OnlineRaidAwardItem::Plain(std::move(title), std::move(icon)));
}

void OutingResultPanel::Add(List list, OnlineRaidAwardItem row) {
  (list == List::Lost ? lost_ : found_).push_back(std::move(row));
  Refresh();
}

void OutingResultPanel::Add(const Settlement& lines) {
  for (const SettlementLine& line : lines) Add(line.IsLoss() ? List::Lost : List::Found, RowOf(line, tables_));
}

void OutingResultPanel::AwardOK() {
  // The panel is closed before the scene's action runs, so that action may open something else or
  // leave. With no action set, the button just closes.
  Close();
  if (awardOK) awardOK();
}

Nodes OutingResultPanel::Column(List list) {
  const bool isLost = list == List::Lost;
  Nodes rows;
  for (const OnlineRaidAwardItem& row : Rows(list)) rows.Add(row.Row(popups_));
  // An empty list still gets one line, so that its column says there was nothing to tell.
  if (rows.IsEmpty()) rows.Add(Caption(isLost ? "awardnolosses" : "awardnothing").Note().Centred());
  // Qualified, because inside the class the plain name finds this method and not the layout
  // function.
  return ui::Column(Label(isLost ? "lostTitle" : "foundTitle", Tr(isLost ? "awardlost" : "awardfound"))
                        .Heading()
                        .Inked(isLost ? kRust : kMoss)
                        .OneLine(),
                    Scroll(isLost ? "lostContent" : "foundContent", ui::Column(std::move(rows)).Gap(8)).Grow())
      .On(Surface::Well)
      .Grow();
}

Nodes OutingResultPanel::Layout() {
  // The row's height is fixed, so a long list scrolls within its own column.
  return Dialog(title_, {}, Row(Column(List::Lost), Column(List::Found)).Gap(20).Stretch().Height(640),
                ButtonRow(Button("AwardOK", "ok", [this] { AwardOK(); }).Primary().Cancels()))
      .Width(1300);
}

}  // namespace dunmere
