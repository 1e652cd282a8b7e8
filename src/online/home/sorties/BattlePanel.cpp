/*
 * Builds three dialogs for preparing a battle: one for supplies, one for the squad, and the main
 * one that shows both choices and starts the fight. The two smaller dialogs write straight into
 * the main panel's setup_, so nothing has to be handed back when they close. OpenBattle empties
 * that setup, the smaller dialogs fill it, and GotoBattle puts it through BattleRefusal before
 * LaunchBattle touches the record. Leaving without a fight runs goBack_ instead.
 */
#include "online/home/sorties/BattlePanel.h"

#include "online/home/sorties/SortieCard.h"
#include "online/items/ItemWidgets.h"
#include "online/items/OnlineRaidItem.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
using SortieRules::kMaxBattleSquad;

namespace {

constexpr float kStockIconSize = 72;

// The set may outgrow the limit while the player is still choosing, so 5/5 stays in plain ink and
// 7/5 turns rust.
Label SquadCount(std::string name, const std::set<int>& squad) {
  return Label(std::move(name), std::to_string(squad.size()) + "/" + std::to_string(kMaxBattleSquad))
      .Heading()
      .OneLine()
      .Inked(Count(squad) > kMaxBattleSquad ? kRust : kInk);
}

}  // namespace

Nodes BattlePropsPanel::Layout() {
  return Dialog("sortiestock", {}, StockRow("battleBulletsSlider", Item::Bullets, setup_.bullets),
                StockRow("battleMedsSlider", Item::Medkits, setup_.medkits),
                Caption("sortiestockdesc").Note().Centred(),
                Button("CloseBattleProps", "uidone", [this] { Close(); }).Primary().Cancels())
      .Width(1200);
}

Nodes BattlePropsPanel::StockRow(const std::string& name, Item item, int& amount) {
  // Counter has to know the item, as its result is dereferenced at once; Layout asks for bullets
  // and medkits only.
  const int held = *scene_.kvmrjson.Counter(item);
  // `amount` refers to a field of the shared setup, not to a local, so the callback can go on
  // writing through it after this method has returned.
  const auto change = [this, &amount](float value) {
    amount = TruncateToInt(value);
    PlaySound("ui/click");
  };
  return Row(Image(ItemIcon(item), kStockIconSize),
             Slider(name, static_cast<float>(amount), change)
                 .Range(0, static_cast<float>(held))
                 .Enabled(held > 0)
                 .Grow(),
             Row(Number(name + "Counter", amount).Size(kHeadingText),
                 Label("/ " + std::to_string(held)).Note().OneLine())
                 .Gap(8)
                 .Justify(1)
                 .Width(280))
      .On(Surface::Well);
}

// The squad is emptied on each opening, so a second visit starts a new choice and does not edit
// the last one.
void BattlePeoplePanel::OpenBattlePeople() {
  squad_.clear();
  Open();
}

Nodes BattlePeoplePanel::Layout() {
  return Dialog("sortiesquad", {},
                Scroll("battlePeopleContent", Grid(2, SquadRows(scene_.kvmrjson, scene_.tables, squad_)).Gap(10)),
                Row(Button("ChooseAllBattlePeople", "sortiechooseall", [this] { ChooseAllBattlePeople(); }).Grow(),
                    SquadCount("squadCount", squad_).Centred().Width(200),
                    Button("CloseBattlePeople", "uidone", [this] { CloseBattlePeople(); }).Primary().Cancels().Grow()))
      .Width(1700);
}

// The limit is not applied here: with eight survivors all eight go in and the count reads 8/5.
// CloseBattlePeople then keeps the dialog open.
void BattlePeoplePanel::ChooseAllBattlePeople() {
  for (int person = 0; person < Count(scene_.kvmrjson.ppl); ++person) squad_.insert(person);
}

void BattlePeoplePanel::CloseBattlePeople() {
  Count(squad_) > kMaxBattleSquad ? scene_.WarningOpen(Tr("brigadetoobig")) : Close();
}

// The assignment happens in place. props_ and people_ hold references into setup_, so it must be
// reset and never replaced by another object.
void BattlePanel::OpenBattle() {
  setup_ = {};
  Open();
}

Nodes BattlePanel::Layout() {
  // Only a lacking scene disables the launch button. With no bullets or nobody chosen it stays
  // enabled, and GotoBattle tells the player what is wanting.
  const std::string_view obstacle = SceneObstacle(scene_, Sortie::Battle);
  const auto choose = [](const char* name, Action open) {
    return Button(name, "sortiechoose", std::move(open)).Width(260);
  };
  return Dialog("sortiebattle", CloseButton("CloseBattle", [this] { CloseBattle(); }),
                Row(Image("sorties/battle", 400, 220), Caption("sortiebattledesc").Grow()).Gap(32),
                Row(Caption("sortiestock").Bold().OneLine().Width(190),
                    ItemAmount("battleBullets", Item::Bullets, setup_.bullets, false, kStockIconSize).Grow(),
                    ItemAmount("battleMeds", Item::Medkits, setup_.medkits, false, kStockIconSize).Grow(),
                    choose("OpenBattleProps", [this] { props_.Open(); }))
                    .On(Surface::Well),
                Row(Caption("sortiesquad").Bold().OneLine().Width(190), Seats(),
                    SquadCount("battlePeople", setup_.squad).Centred().Grow(),
                    choose("OpenBattlePeople", [this] { people_.OpenBattlePeople(); }))
                    .On(Surface::Well),
                ObstacleLine(obstacle),
                Button("GotoBattle", "sortiefight", [this] { GotoBattle(); }).Primary().Enabled(obstacle.empty()))
      .Width(1200);
}

Nodes BattlePanel::Seats() const {
  Nodes seats;
  // The iterator moves on only when a seat is filled. A squad of {2, 7} puts survivors 2 and 7 in
  // the first two seats and leaves three blank; of a larger squad, the five lowest indices are
  // pictured.
  auto member = setup_.squad.begin();
  for (int seat = 0; seat < kMaxBattleSquad; ++seat) {
    Image picture = member == setup_.squad.end()
                        ? Image("ui/user", 56).Tint(kDarkPaper)
                        : Image(scene_.tables.peopleData[scene_.kvmrjson.ppl.at(*member++).skin].head, 78).Trimmed();
    seats.Add(Stack(std::move(picture)).On(Surface::Card).Pad(0).Sized(kControlHeight, kControlHeight));
  }
  return Row(seats).Gap(8);
}

void BattlePanel::CloseBattle() {
  Close();
  goBack_();
}

void BattlePanel::GotoBattle() {
  const std::string_view refusal = SortieRules::BattleRefusal(setup_);
  if (!refusal.empty()) return scene_.WarningOpen(Tr(refusal));
  LaunchSortie(scene_, Sortie::Battle, [this](KVMRJSON& base) { return SortieRules::LaunchBattle(base, setup_); });
}

}  // namespace dunmere
