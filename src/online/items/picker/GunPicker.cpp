/*
 * Lets the player choose among the base's guns, narrowed if wanted to one weapon. A tick in the
 * panel is provisional: only `CloseGunsFilter` makes it the filter, which `Guns`, `FilterButton`
 * and `NoGunText` then read. `Guns` returns places in the record, while a dropdown's position is a
 * place in that returned list, so the one has to be translated through the list to get the other.
 */
#include "online/items/picker/GunPicker.h"

#include "data/rules/OnlineHelpers.h"
#include "online/items/GunText.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kHeldFace = Color::Hex(0xbfe3a0);
constexpr Color kFilteredFace = Color::Hex(0x3f8a35);
constexpr float kChoicePictureWidth = 130;
constexpr int kToggleRows = 4;
constexpr float kPageShare = 0.25f;
constexpr float kEndShare = 0.01f;

}  // namespace

GunPicker::GunPicker(SceneContext& scene, Action onFiltered)
    : Panel(scene.canvas, "gunsfilterPanel"), scene_(scene), onFiltered_(std::move(onFiltered)) {}

std::vector<int> GunPicker::Guns() const {
  std::vector<int> indices;
  for (int i = 0; i < Count(scene_.kvmrjson.guns); ++i) {
    // With guns A, B, A and a filter on A this gives 0 and 2; without a filter it gives 0, 1 and
    // 2.
    if (!gunsfilter_ || scene_.kvmrjson.guns[i].gun == *gunsfilter_) indices.push_back(i);
  }
  return indices;
}

Dropdown GunPicker::Drop(std::string name, std::string title, const std::vector<int>& guns, int position,
                         std::function<void(int)> onChoose, std::string empty) const {
  std::vector<Choice> choices;
  // The message takes the place of a choice, and the dropdown is disabled below so that it can't
  // be chosen as if it were a gun.
  if (guns.empty()) choices.push_back({.text = std::move(empty), .face = kDarkPaper});
  for (const int index : guns) {
    const OnlineGuns& gun = scene_.kvmrjson.guns[index];
    choices.push_back({GunLine(gun), scene_.tables.gunsData[gun.gun].icon, kChoicePictureWidth,
                       gun.InStorage() ? kLightPaper : kHeldFace});
  }
  return Dropdown(std::move(name), std::move(title), std::move(choices), position, std::move(onChoose))
      .Enabled(!guns.empty());
}

Button GunPicker::FilterButton() {
  Label text("gunsfilterText", gunsfilter_ ? GunTitle(*gunsfilter_) : ToUpper(Tr("gunsfilter")));
  return Button("OpenGunsFilter", Row(Image("ui/filter", 48), text.Bold().OneLine()).Centred(), [this] { Open(); })
      .Face(gunsfilter_ ? kFilteredFace : kSteel, kLightPaper);
}

void GunPicker::CloseGunsFilter() {
  // The filter is set before `onFiltered_` runs, so a callback that asks for `Guns` gets the new
  // list.
  gunsfilter_ = ticked_;
  Close();
  onFiltered_();
}

void GunPicker::Page(int direction) {
  Scroll& scroll = *Find<Scroll>("gunsfilterScroll");
  // Moves by a quarter of the scroll's range: with a range of 800, that is 200 to either side.
  scroll.Page(static_cast<float>(direction) * kPageShare * scroll.Range());
}

void GunPicker::OnUpdate() {
  const float share = Find<Scroll>("gunsfilterScroll")->Share();
  const bool isAtStart = share <= kEndShare;
  const bool isAtEnd = share >= 1 - kEndShare;
  // The arrows are enabled by these two flags in `Layout`, so the panel is refreshed only when one
  // of them changes, not on every frame. The margin of 0.01 lets a share of 0.995 count as the
  // end.
  if (isAtStart != isAtStart_ || isAtEnd != isAtEnd_) Refresh();
  isAtStart_ = isAtStart;
  isAtEnd_ = isAtEnd;
}

int GunPicker::CountOwned(GunType type) const {
  // Counts guns in storage and in survivors' hands alike.
  return static_cast<int>(std::ranges::count(scene_.kvmrjson.guns, type, &OnlineGuns::gun));
}

Nodes GunPicker::ToggleOf(GunType type) {
  const GunSpecs& specs = scene_.tables.gunsData[type];
  const int owned = CountOwned(type);
  const bool isOn = ticked_ == type;
  // A click on the ticked weapon unticks it, and a click on another replaces it, so no more than
  // one is ticked. With none ticked, the filter is lifted when the panel closes.
  const std::string title = GunTitle(type) + (owned > 0 ? " ×" + std::to_string(owned) : "");
  return Button(specs.gunName,
                Column(Image(specs.icon, 200, 84).At(kCentre), Label(title).Size(kSmallText).Bold().Centred().OneLine())
                    .Gap(0),
                [this, type, isOn] { ticked_ = isOn ? std::nullopt : std::optional(type); })
      .Face(isOn        ? kAmber
            : owned > 0 ? kLightPaper
                        : kDarkPaper.Shaded(0.92f),
            kInk)
      .Sized(340, 156);
}

Nodes GunPicker::Toggles() {
  auto types = AllOf<GunType>();
  // Weapons that the base owns come first. The partition is stable, so within both groups the
  // enum's order is kept.
  std::ranges::stable_partition(types, [this](GunType type) { return CountOwned(type) > 0; });
  Nodes columns;
  // Fills the grid downwards, four to a column: ten weapons would give columns of 4, 4 and 2, and
  // the `min` ends the short last one.
  for (int first = 0; first < kGunCount; first += kToggleRows) {
    Nodes column;
    for (int i = first; i < std::min(first + kToggleRows, kGunCount); ++i) column.Add(ToggleOf(types[i]));
    columns.Add(Column(column).Gap(10));
  }
  return Row(columns).Align(kTop).Gap(10).Named("gunsfilterGroup");
}

Nodes GunPicker::Layout() {
  return Dialog("gunsfilter", CloseButton("CloseGunsFilter", [this] { CloseGunsFilter(); }),
                Row(IconButton("gunsfilterLeftButton", "ui/left", [this] { Page(-1); }).Enabled(!isAtStart_),
                    Scroll("gunsfilterScroll", Toggles()).Horizontal().Grow(),
                    IconButton("gunsfilterRightButton", "ui/right", [this] { Page(1); }).Enabled(!isAtEnd_)),
                Caption("gunsfilterhint").Note().Centred())
      .Width(1800);
}

std::string GunPicker::NoGunText() const {
  return gunsfilter_ ? Tr("grnofiltered", {GunTitle(*gunsfilter_)}) : Tr("grnogun");
}

}  // namespace dunmere
