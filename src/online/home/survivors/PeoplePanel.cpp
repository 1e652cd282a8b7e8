/*
 * Shows one survivor's sheet and carries out what its buttons ask. shown_ holds the current
 * choice; the layout methods read the person and the gun from it, and the popups are built on the
 * same object, so they act on whoever is on display. Upgrades change the person through shown_,
 * then save and reload it. The garrison is brought up to date when the panel closes, apart from
 * popups that do so themselves.
 */
#include "online/home/survivors/PeoplePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// A line of the survivor's sheet. `end` has the same room on every line, so that the bars stay in one column.
Box SheetRow(const char* icon, const char* caption, Nodes bar, Nodes end) {
  return Row(Image(icon, 56), Caption(caption).OneLine().Width(190), bar,
             Stack(end).Sized(kSmallestControl, kSmallestControl));
}

}  // namespace

PeoplePanel::PeoplePanel(HomeContext& home)
    : Panel(home.scene.canvas, "peoplePanel"), home_(home), base_(home.scene.kvmrjson), shown_(home.scene) {
  // No enabling test is given to the button; PeopleOpen deals with an empty list itself. The badge
  // is counted through a callback, so it follows the record and not the moment of construction.
  home.buttons.Connect("peopleButton", {.open = [this] { PeopleOpen(); },
                                        .badge = [this] { return SurvivorRules::CountLevelUps(base_); },
                                        .badgeName = "lvlUPs",
                                        .counterName = "lvlUPsCounter"});
}

// With nobody in the list the call does nothing, as the layout needs a person to show. The first
// survivor is chosen before opening, so a choice from an earlier visit does not linger.
void PeoplePanel::PeopleOpen() {
  if (base_.ppl.empty()) return;
  shown_.Show(0);
  Open();
}

// Upgrade and renaming do not touch the garrison, so it is reloaded here to pick up what was
// changed on the sheet.
void PeoplePanel::PeopleClose() {
  Close();
  home_.garrison.ReloadPeople();
}

// A refused raise ends before the sound and the save. After a successful one the record is saved
// and shown_ loads the survivor again, so that its own data matches the new stat.
void PeoplePanel::Upgrade(SurvivorRules::Stat stat) {
  if (!SurvivorRules::RaiseStat(shown_.Person(), stat)) return;
  PlaySound("ui/levelup");
  home_.scene.SaveDataOffline();
  shown_.LoadPeopleData();
}

// Three stat rows differ only in their names and in the member pointer they pass. StatRow uses
// that pointer both to read the value and to raise it, so a further stat needs just another line
// here.
Nodes PeoplePanel::Layout() {
  return Dialog("peopletitle", CloseButton("PeopleClose", [this] { PeopleClose(); }),
                Row(Portrait(),
                    Column(NameRow(),
                           Column(ExperienceRow(), StatRow("peopleST", "icons/strength", "peoplest", &OnlinePeople::st),
                                  StatRow("peopleHP", "icons/heart", "peoplehp", &OnlinePeople::hp),
                                  StatRow("peopleLV", "icons/dodge", "peoplelv", &OnlinePeople::lv))
                               .Gap(4),
                           GunCard(), Actions())
                        .Grow())
                    .Gap(32)
                    .Stretch())
      .Width(1600);
}

Nodes PeoplePanel::Portrait() {
  // Counted from 0, while the label counts from 1: index 2 of seven survivors reads 3/7. The
  // arrows are disabled at both ends, and PeopleLeft and PeopleRight rely on that, as they do not
  // check the range.
  const int person = shown_.Index();
  const PeopleSpec spec = shown_.Person().spec;
  Box specLine = Row(Image(SpecInfoPanel::IconOf(spec), 56),
                     Label("spectitle", SurvivorRules::GetSpecInfo(spec, false)).Bold().OneLine().Inked(kSlate).Grow(),
                     Image("ui/info", 36).Tint(kFadedInk));
  // The figure is not a widget: shown_ draws it into whatever frame the layout gives, so it grows
  // with the column.
  return Column(
             Column(Painting([this](DrawList& list, const Rect& frame) { shown_.Draw(list, frame); })
                        .Named("peopleAva")
                        .Grow(),
                    Button("OpenSpecInfo", specLine.Fill(), [this] { specInfo_.Open(); }).Paper())
                 .On(Surface::Well)
                 .Grow(),
             Row(IconButton("PeopleLeft", "ui/left", [this] { PeopleLeft(); }).Enabled(person > 0),
                 Label("peopleCounter", fmt::format("{}/{}", person + 1, base_.ppl.size())).Heading().Centred().Grow(),
                 IconButton("PeopleRight", "ui/right", [this] { PeopleRight(); })
                     .Enabled(person + 1 < Count(base_.ppl))))
      .Width(470);
}

Nodes PeoplePanel::NameRow() {
  const OnlinePeople& person = shown_.Person();
  // The points that wait for this survivor. The amber box is visible only while there are some,
  // and the plus buttons in StatRow follow the same number.
  const int points = SurvivorRules::LevelUpPoints(person);
  return Row(Label("peopleName", fmt::format("{} ({} {})", Literal(person.name), Tr("lvl"), person.lvl))
                 .Size(kTitleText)
                 .Bold()
                 .OneLine()
                 .Typed()
                 .Grow(),
             Row(Caption("peoplepoints").Bold().OneLine(), Number("peopleExpPointsCounter", points).Size(kHeadingText))
                 .On(Surface::Card, kAmber)
                 .Pad(20, 6)
                 .Named("peopleExpPoints")
                 .Animate(Pulse)
                 .Visible(points > 0),
             IconButton("OpenRenamePeople", "ui/edit", [this] { rename_.OpenRenamePeople(); }, kSmallestControl));
}

Nodes PeoplePanel::ExperienceRow() {
  const OnlinePeople& person = shown_.Person();
  const float exp = OnlineHelpers::MakeFloat(person.exp);
  // Measured from the level that the experience has reached: the badge counts the points that wait, and the bar what
  // is still missing for the next level.
  const int reached = SurvivorRules::ReachedLevel(person);
  // At the top level there is no next goal, so the bar is drawn full as 1 of 1 and the text gives
  // the experience alone.
  const bool isTop = reached >= kMaxSurvivorLevel;
  // The bar runs over one level, the text over the total. If the two bounds were 100 and 250, an
  // experience of 160 would fill 60 of 150 and read 160/250.
  const float from = OnlineHelpers::GetExp(reached - 1);
  const float to = OnlineHelpers::GetExp(reached);
  const std::string text = isTop ? fmt::format("{}", exp) : fmt::format("{}/{}", exp, to);
  // The plus buttons vanish from stats at kMaxStatPoints, so points that wait on a survivor with
  // full stats need this button in the experience row. It goes through Upgrade like the others,
  // with st as the stat.
  const bool hasSpareLevel = SurvivorRules::HasFullStats(person) && SurvivorRules::LevelUpPoints(person) > 0;
  return SheetRow("icons/experience", "peopleexp",
                  Row(Bar("peopleExpSlider", isTop ? 1 : exp - from, isTop ? 1 : to - from).Colored(kAmber).Grow(),
                      Label("peopleExp", text).Size(kSmallText).Bold().OneLine())
                      .Grow(),
                  IconButton(
                      "Lvl30Fix", "ui/up", [this] { Upgrade(&OnlinePeople::st); }, kSmallestControl)
                      .Gain()
                      .Visible(hasSpareLevel));
}

// `stat` is a pointer to a member, so `person.*stat` reads the field it names. The button's
// callback copies the pointer and not the person, and Upgrade looks up whoever is shown when it is
// pressed.
Nodes PeoplePanel::StatRow(const std::string& name, const char* icon, const char* caption, SurvivorRules::Stat stat) {
  const OnlinePeople& person = shown_.Person();
  return SheetRow(icon, caption, Bar(name, static_cast<float>(person.*stat), kMaxStatPoints).Pips().Grow(),
                  IconButton(
                      name + "plus", "ui/plus", [this, stat] { Upgrade(stat); }, kSmallestControl)
                      .Gain()
                      .Animate(PopIn)
                      .Visible(SurvivorRules::LevelUpPoints(person) > 0 && person.*stat < kMaxStatPoints));
}

Nodes PeoplePanel::GunCard() {
  const OnlineGuns& gun = shown_.Gun();
  // Figures depend on the gun's level as well as its specs, so they are worked out anew for each
  // layout. A melee weapon has no clip line.
  const auto stats = GunStats::Of(shown_.Specs(), gun.lvl);
  const auto figure = [](const char* name, const char* icon, std::string text) {
    return Row(Image(icon, 40), Label(name, std::move(text)).Size(kSmallText + 2).OneLine()).Gap(8);
  };
  return Row(Image(shown_.Specs().icon, 240, 130).Named("peoplegunPic"),
             Column(Label("peoplegunName", GunLine(gun)).Heading().OneLine(),
                    Grid(2, figure("peoplegunDamage", "icons/damage", stats.DamageLine()),
                         figure("peoplegunRange", "icons/range", stats.RangeLine()),
                         figure("peoplegunRate", "icons/rate", stats.RateLine()),
                         figure("peoplegunClip", "icons/clip", stats.ClipLine()).Visible(!stats.isMelee))
                        .Gap(6))
                 .Gap(8)
                 .Grow(),
             IconButton("OpenRepairKit", ItemIcon(Item::Rprkits), [this] { repairKit_.OpenRepairKit(); }).Paper())
      .On(Surface::Well);
}

Nodes PeoplePanel::Actions() {
  // One test guards both ways of losing a survivor, to dismissal and to work. The popups still
  // heed the result of the rule they call.
  const bool canSpare = SurvivorRules::CanSpareSurvivor(base_);
  return ButtonRow(Button("ChangeGunOpen", "peoplechangegun", [this] { changeGun_.Open(); }).Primary(),
                   Button("OpenAddNewWorker", "peopletoworker", [this] { newWorker_.Open(); }).Enabled(canSpare),
                   Button("KickPeopleAsk", "peopledismiss", [this] { kick_.Open(); }).Danger().Enabled(canSpare));
}

}  // namespace dunmere
