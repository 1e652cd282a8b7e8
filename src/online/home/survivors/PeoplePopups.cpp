/*
 * Holds the popups of the survivor sheet: speciality, gun, name, repair kit, dismissal and work.
 * Each shows the person that `shown` points to and acts only when its confirming button is
 * pressed. An action closes the popup, changes the record, refreshes whatever displays it, and
 * saves. The rules that may refuse report it by their result, and then nothing is refreshed or
 * saved.
 */
#include "online/home/survivors/PeoplePopups.h"

#include "core/NumberText.h"
#include "online/home/survivors/SurvivorRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kPictureSize = 150;

/// One thing turning into another.
Box Becomes(Nodes before, Nodes after) {
  return Row(before, Image("ui/right", 56), after).Gap(32).Centred().On(Surface::Well);
}

}  // namespace

// Shared ending for dismissal and work, to be called once the rule has succeeded. The choice goes
// back to the first survivor, as the old index may no longer fit the list; the garrison and the
// save follow.
void PeoplePopup::SeeOff() {
  shown.Show(0);
  home.garrison.ReloadPeople();
  scene.SaveDataOffline();
}

// A survivor without a speciality gets the general icon. For the rest the file name is built from
// NameOf, so a new speciality needs a picture with the matching name.
std::string SpecInfoPanel::IconOf(PeopleSpec spec) {
  return spec == PeopleSpec::None ? "icons/survivors" : "icons/spec_" + std::string(NameOf(spec));
}

// The same call serves twice: with false it gives the heading, with true the longer text.
Nodes SpecInfoPanel::Layout() {
  const PeopleSpec spec = shown.Person().spec;
  return DialogOf(Label("specheader", SurvivorRules::GetSpecInfo(spec, false)),
                  CloseButton("CloseSpecInfo", [this] { Close(); }),
                  Row(Image(IconOf(spec), kPictureSize).Named("specIcon").Animate(PopIn),
                      Label("specdesc", SurvivorRules::GetSpecInfo(spec, true)).Grow())
                      .Gap(32));
}

Nodes ChangeGunPanel::Layout() {
  const std::vector<OnlineGuns>& guns = scene.kvmrjson.guns;
  Nodes rows;
  for (int i = 0; i < Count(guns); ++i) {
    // The gun already in this survivor's hands is left out. Rows keep the index into the full
    // list: if that gun is number 1 of 0 to 3, the rows carry 0, 2 and 3, and ChangeGun gets the
    // right one.
    if (guns[i].own != shown.Person().id) rows.Add(OnlineGunItem(i));
  }
  const bool isEmpty = rows.IsEmpty();
  return Dialog("peoplechangegun", CloseButton("ChangeGunClose", [this] { Close(); }),
                Row(Image(shown.Specs().icon, 190, 80), Label(GunLine(shown.Gun())).Bold().OneLine().Grow(),
                    Label(shown.MarkedName()).OneLine().Typed(), Image(shown.Head(), 72).Trimmed())
                    .On(Surface::Well),
                Scroll("changegunContent", Column(rows).Gap(10)).Visible(!isEmpty),
                Caption("peoplenoguns").Note().Centred().Pad(0, 40).Visible(isEmpty))
      .Width(1200);
}

Nodes ChangeGunPanel::OnlineGunItem(int gunIndex) {
  const OnlineGuns& gun = scene.kvmrjson.guns[gunIndex];
  const GunSpecs& specs = scene.tables.gunsData[gun.gun];
  // Null for a gun in storage. The name then becomes a dash and the picture stays blank, so both
  // uses below test the pointer.
  const OnlinePeople* owner = gun.InStorage() ? nullptr : scene.kvmrjson.FindSurvivor(gun.own);
  const auto stats = GunStats::Of(specs, gun.lvl);
  // The figures go by their icons, as on the survivor's own card: words for all three do not fit in every language.
  const auto figure = [](const char* icon, std::string value) {
    return Row(Image(icon, 34), Label(std::move(value)).Note().OneLine()).Gap(4);
  };
  Box content = Row(
      Image(specs.icon, 190, 80).Named("gunIcon"),
      Column(Label("gunName", GunLine(gun)).Bold().OneLine(),
             Row(figure("icons/damage", std::to_string(stats.damage)),
                 figure("icons/range", FormatFixed(stats.range, 2)), figure("icons/rate", FormatFixed(stats.rate, 2)))
                 .Gap(22))
          .Gap(2)
          .Grow(),
      Label("gunOwner", owner ? Literal(owner->name) : "---").Inked(kSlate).Right().OneLine().Typed().Width(300),
      Image(owner ? scene.tables.peopleData[owner->skin].head : "", 72).Trimmed());
  return Button("ChangeGun", content.Fill(), [this, gunIndex] { ChangeGun(gunIndex); }).Paper();
}

// The rule needs its namespace spelled out, since the bare name would mean this method. The swap
// may take the gun from another survivor, so the garrison is reloaded along with the shown one;
// saving comes last and so includes the swap.
void ChangeGunPanel::ChangeGun(int gunIndex) {
  Close();
  SurvivorRules::ChangeGun(scene.kvmrjson, shown.Index(), gunIndex);
  shown.LoadPeopleData();
  home.garrison.ReloadPeople();
  scene.SaveDataOffline();
}

// The field works on a copy of the name. Cancelling leaves the survivor as before, and the next
// opening starts from the current name again.
void RenamePeoplePanel::OpenRenamePeople() {
  namefield_ = shown.Person().name;
  Open();
}

Nodes RenamePeoplePanel::Layout() {
  return Dialog("peoplerename", CloseButton("CancelRenamePeople", [this] { Close(); }),
                Row(Image(shown.Head(), 110).Trimmed(),
                    TextInput("namefield", namefield_, [this](std::string text) { namefield_ = std::move(text); })
                        .Placeholder("peoplenamehint")
                        .OnSubmit([this] { CloseRenamePeople(); })
                        .Focused()
                        .Grow(),
                    IconButton("RandomPeopleName", "ui/dice", [this] { RandomPeopleName(); })),
                Button("CloseRenamePeople", "uidone", [this] { CloseRenamePeople(); }).Primary());
}

// Both the button and submitting the text field end here. An empty name brings a warning and
// leaves the popup open, so the text can be mended.
void RenamePeoplePanel::CloseRenamePeople() {
  if (namefield_.empty()) return scene.WarningOpen(Tr("peoplenoname"));
  Close();
  shown.Person().name = namefield_;
  scene.SaveDataOffline();
}

// Without a kit the popup does not open and a warning appears in its place, so the layout can
// assume at least one.
void RepairKitPanel::OpenRepairKit() { scene.kvmrjson.rpr > 0 ? Open() : scene.WarningOpen(Tr("rprkitnohave")); }

Nodes RepairKitPanel::Layout() {
  const auto gunAt = [this](int condition) {
    return Column(Image(shown.Specs().icon, 260, 110), Label(ConditionText(condition)).Heading().Centred()).Gap(0);
  };
  return Dialog("peoplekittitle", CloseButton("CloseRepairKit", [this] { Close(); }),
                Becomes(gunAt(shown.Gun().hp), gunAt(SurvivorRules::ConditionAfterRepairKit(shown.Gun()))),
                Row(ItemAmount("repairkitCount", Item::Rprkits, scene.kvmrjson.rpr, false, 72),
                    Label(Tr("peoplekitask", {std::to_string(SurvivorRules::kRepairKitCondition)})).Grow())
                    .Gap(32),
                Button("UseRepairKit", "peoplekituse", [this] { UseRepairKit(); }).Gain().Sound("ui/repair"));
}

// The popup closes either way, but the record is saved only if the rule did use a kit.
void RepairKitPanel::UseRepairKit() {
  Close();
  if (SurvivorRules::UseRepairKit(scene.kvmrjson, shown.Index())) scene.SaveDataOffline();
}

// Names the gun as well as the survivor, so the player sees both before answering. There is no
// close button in the title; No is the answer that cancels.
Nodes KickPeoplePanel::Layout() {
  const std::string question =
      shown.MarkedName() + " " + Tr("kickppl2") + " (" + GunLine(shown.Gun()) + "). \n\n" + Tr("meetchangeask");
  return Dialog("peopledismiss", {},
                Becomes(Row(Image(shown.Head(), kPictureSize).Trimmed(), Image(shown.Specs().icon, 240, 110)),
                        Image("ui/exit", 110).Tint(kRust)),
                Label("kickPeopleText", question).Centred().Typed(),
                ButtonRow(Button("KickPeopleNo", "no", [this] { Close(); }).Cancels(),
                          Button("KickPeopleYes", "yes", [this] { KickPeopleYes(); }).Danger()));
}

// Dismiss needs the index of the person on display, so it runs before SeeOff moves the choice to
// 0.
void KickPeoplePanel::KickPeopleYes() {
  Close();
  if (SurvivorRules::Dismiss(scene.kvmrjson, shown.Index())) SeeOff();
}

Nodes NewWorkerPanel::Layout() {
  return Dialog("peopletoworker", {},
                Becomes(Image(shown.Head(), kPictureSize).Trimmed(), Image("icons/worker", kPictureSize)),
                Label(Tr("peopleworkerask", {shown.MarkedName()}) + "\n\n" + Tr("meetchangeask")).Centred().Typed(),
                ButtonRow(Button("AddNewWorkerNo", "no", [this] { Close(); }).Cancels(),
                          Button("AddNewWorkerYes", "yes", [this] { AddNewWorkerYes(); }).Primary()));
}

// Same order as for a dismissal: the rule first, with the current index, and SeeOff only if it
// succeeded.
void NewWorkerPanel::AddNewWorkerYes() {
  Close();
  if (SurvivorRules::MakeWorker(scene.kvmrjson, shown.Index())) SeeOff();
}

}  // namespace dunmere
