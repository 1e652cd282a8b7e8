/*
 * Lets the player load three stored guns, a scheme and a level, and trade them for a new gun. The
 * choices gather in `order_`, which names guns by their index in the record; the layouts draw from
 * it and StanokOrder judges it. Two sheets over the panel each fill a part of the order and close,
 * and a third asks for confirmation once nothing is refused. Agreeing empties the order, changes
 * the record and saves it.
 */
#include "online/economy/workshop/StanokPanel.h"

#include "data/rules/OnlineHelpers.h"
#include "online/items/ItemWidgets.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kSchemeFace = Color::Hex(0xb9d6f0);
constexpr float kSlotHeight = 236;

/// "lvl +2 (75%)".
std::string GunData(const OnlineGuns& gun) {
  const std::string level = gun.lvl > 0 ? Tr("lvl") + OnlineHelpers::GunLevel(gun.lvl) + " " : "";
  return level + "(" + ConditionText(gun.hp) + ")";
}

Box EmptySlot(std::string plusName, std::string code) {
  return Column(Image("ui/plus", 80).Named(std::move(plusName)).At(kCentre).Animate(Pulse),
                Caption(std::move(code)).Centred())
      .Centred()
      .Inked(kFadedInk);
}

Box GunTile(const std::string& picture, Label name) {
  return Column(Image(picture, 260, 108).At(kCentre), name.Bold().Centred().OneLine()).Gap(4).Centred();
}

}  // namespace

StanokPanel::StanokPanel(SceneContext& scene, ItemPopups& popups)
    : Panel(scene.canvas, "stanokPanel"),
      scene_(scene),
      popups_(popups),
      guide_(scene.canvas, "stanokinfoPanel", {"stnktitle", "house/built/stanok", "stnkguide", "CloseStanokInfo"}) {}

// Each opening starts from an empty order. Indices kept from an earlier visit could name other
// guns by now, since a repair at the workbench erases from the same list.
void StanokPanel::OpenStanok() {
  order_ = {};
  Open();
}

// The slot is remembered because the list reports just the chosen gun. Candidates leaves out guns
// in any slot, this one included, so with exactly three stored guns, all loaded, even a filled
// slot brings the warning.
void StanokPanel::OpenAddGunToStanok(int slot) {
  currentSlot_ = slot;
  order_.Candidates(scene_.kvmrjson).empty() ? scene_.WarningOpen(Tr("stnknoguns")) : gunList_.Open();
}

void StanokPanel::CloseAddGunToStanok(int gun) {
  order_.donors[currentSlot_] = gun;
  gunList_.Close();
}

void StanokPanel::OpenSchemeChoose() {
  // `schm` has one character per gun type, so a single one other than kNoScheme is enough to open
  // the list.
  const bool hasScheme = scene_.kvmrjson.schm.find_first_not_of(kNoScheme) != std::string::npos;
  hasScheme ? schemeList_.Open() : scene_.WarningOpen(Tr("stnknoschm"));
}

void StanokPanel::CloseSchemeChoose(GunType scheme) {
  order_.scheme = scheme;
  // The new scheme may allow less than the old one: a level 3 kept over a scheme with a top of 1
  // would be refused.
  order_.level = 0;
  schemeList_.Close();
}

// Guards the sheet behind it: Question and CreateGun index the record with all three donors and
// dereference the scheme, so neither may run on an order that Refusal rejects.
void StanokPanel::OpenStanokCreateGun() {
  const std::string refusal = order_.Refusal(scene_.kvmrjson);
  refusal.empty() ? question_.Open() : scene_.WarningOpen(refusal);
}

void StanokPanel::CreateGun() {
  // The order is emptied as it is carried out, because its indices go stale once the donors are
  // erased. The question must close before it is laid out again, or it would index the guns with
  // kEmpty.
  std::exchange(order_, {}).CreateGun(scene_.kvmrjson);
  question_.Close();
  scene_.SaveDataAll();
}

const std::string& StanokPanel::PictureOf(GunType type) const { return scene_.tables.gunsData[type].icon; }

// Converts the scheme as StanokOrder::TopLevel does, so the level in the title is the highest that
// can be chosen.
std::string StanokPanel::SchemeTitle(GunType type) const {
  return GunTitle(type, OnlineHelpers::GetSchemeCurrentLevelInt(scene_.kvmrjson.schm[ToIndex(type)]));
}

Nodes StanokPanel::Layout() {
  Nodes slots;
  for (int slot = 0; slot < StanokOrder::kDonors; ++slot) slots.Add(DonorSlot(slot));
  return Dialog("stnktitle", CloseButton("CloseStanok", [this] { Close(); }), Row(slots),
                Row(SchemeSlot(), LevelChoice()).Stretch(),
                Row(IconButton("OpenStanokInfo", "ui/help", [this] { guide_.Open(); }),
                    Button("OpenStanokCreateGun", "stnkmake", [this] { OpenStanokCreateGun(); })
                        .Icon("icons/details")
                        .Primary()
                        .Grow()))
      .Width(1400);
}

Nodes StanokPanel::DonorSlot(int slot) {
  // `slotOf` is used up within this method and may capture by reference; the click handler
  // outlives it, so it takes `slot` by value.
  const auto slotOf = [&](Nodes content, Color face) {
    return Button("OpenAddGunToStanok", std::move(content), [this, slot] { OpenAddGunToStanok(slot); })
        .Face(face, kInk)
        .Height(kSlotHeight)
        .Grow();
  };
  if (order_.donors[slot] == StanokOrder::kEmpty) {
    return slotOf(EmptySlot("stanokDisasPlusIcons", "stnkaddgun"), kDarkPaper);
  }
  const OnlineGuns& gun = scene_.kvmrjson.guns[order_.donors[slot]];
  return slotOf(Column(GunTile(PictureOf(gun.gun), Label("stanokDisasGunNames", GunTitle(gun.gun))),
                       Label("stanokDisasGunInfos", GunData(gun)).Centred().OneLine())
                    .Gap(0)
                    .Centred(),
                kLightPaper);
}

Nodes StanokPanel::SchemeSlot() {
  Box content = order_.scheme
                    ? GunTile(PictureOf(*order_.scheme), Label("stanokschemeGunName", SchemeTitle(*order_.scheme)))
                    : EmptySlot("stanokschemePlusIcon", "stnkaddscheme");
  return Button("OpenSchemeChoose", std::move(content), [this] { OpenSchemeChoose(); })
      .Face(kSchemeFace, kInk)
      .Sized(435, kSlotHeight);
}

Nodes StanokPanel::LevelChoice() {
  const KVMRJSON& base = scene_.kvmrjson;
  const int top = order_.TopLevel(base);
  const std::string level = order_.level > 0 ? OnlineHelpers::GunLevel(order_.level) : Tr("stnkbaselvl");
  // The slider gives fractions, but a level is whole: moving from 1.2 to 1.7 stores 1 again in
  // silence, and reaching 2.0 stores 2 with a click.
  const auto choose = [this](float value) {
    if (std::exchange(order_.level, TruncateToInt(value)) != TruncateToInt(value)) PlaySound("ui/click");
  };
  // A top of 0 disables the slider, and the range then still runs to 1 so that it is not empty.
  return Column(Row(Label("stanoklevelCounter", Tr("level") + ": " + level).Heading().OneLine().Grow(),
                    ItemCost("stanokdetailsCounter", Item::Details, order_.level, base)),
                Slider("stanoklevelSlider", static_cast<float>(order_.level), choose)
                    .Range(0, static_cast<float>(std::max(top, 1)))
                    .Enabled(top > 0),
                Label(Tr("stnkdetails", {std::to_string(base.dtl)})).Note().Right())
      .On(Surface::Well)
      .Pad(28, 16)
      .Gap(8)
      .Centred()
      .Grow();
}

Nodes StanokPanel::GunList() {
  Nodes rows;
  for (const int index : order_.Candidates(scene_.kvmrjson)) {
    const OnlineGuns& gun = scene_.kvmrjson.guns[index];
    Box text = Column(Label("gunName", GunTitle(gun.gun)).Bold().OneLine(), Label("gunData", GunData(gun)).OneLine());
    // Hands over the index in the record, not the row: with guns 0 and 2 free, the second row
    // gives 2.
    rows.Add(Button("AddGunToStanok", Row(Image(PictureOf(gun.gun), 200, 84), text.Gap(0).Grow()), [this, index] {
               CloseAddGunToStanok(index);
             }).Paper());
  }
  return Dialog("stnkaddgun", CloseButton("StanokGunsClose", [this] { gunList_.Close(); }),
                Scroll("stanokdisasgunsContent", Grid(2, rows).Gap(10)))
      .Width(1280);
}

Nodes StanokPanel::SchemeList() {
  Nodes rows;
  for (const GunType type : AllOf<GunType>()) {
    if (scene_.kvmrjson.schm[ToIndex(type)] == kNoScheme) continue;
    Box scheme = Row(Image(PictureOf(type), 200, 84), Label("gunName", SchemeTitle(type)).Bold().Grow());
    rows.Add(Row(Button("ChooseScheme", std::move(scheme), [this, type] { CloseSchemeChoose(type); })
                     .Face(kSchemeFace, kInk)
                     .Grow(),
                 IconButton("OpenInfo", "ui/info", [this, type] { popups_.SchemeInfoOpen(type, false); }))
                 .Gap(8));
  }
  return Dialog("stnkaddscheme", CloseButton("StanokSchemesClose", [this] { schemeList_.Close(); }),
                Scroll("stanokschemesContent", Grid(2, rows)))
      .Width(1480);
}

Nodes StanokPanel::Question() {
  const KVMRJSON& base = scene_.kvmrjson;
  Nodes lost;
  for (const int donor : order_.donors) {
    const OnlineGuns& gun = base.guns[donor];
    lost.Add(Row(Image(PictureOf(gun.gun), 170, 72), Label("stanoklostgunsNames", GunLine(gun)).OneLine()));
  }
  lost.Add(ItemAmount("stanoklostdetailsCounter", Item::Details, order_.level).Centred());
  // CreateGun stores the result of the same Product, so what is shown here is what the player
  // gets.
  const OnlineGuns product = order_.Product(base);
  return Dialog("stnktitle", {},
                Row(Column(Caption("stnklose").Bold().Centred(), lost).On(Surface::Well).Gap(10).Grow(),
                    Image("ui/right", 64),
                    Column(Caption("stnkgain").Bold().Centred(),
                           GunDisplay("stanokfoundgunIcon", PictureOf(product.gun), true).Height(240),
                           Label("stanokfoundgunName", GunLine(product)).Heading().Centred().OneLine())
                        .Grow()),
                ButtonRow(Button("CloseStanokCreateGun", "uicancel", [this] { question_.Close(); }).Cancels(),
                          Button("CreateGun", "stnkmake", [this] { CreateGun(); }).Primary().Sound("ui/repair")))
      .Width(1400);
}

}  // namespace dunmere
