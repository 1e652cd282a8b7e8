/*
 * Walks the player through a new lot in stages 0 to 3 and then puts it on the market. MarketAddLot
 * finishes the current stage: it stores the choice in marketLot_, prepares the next chooser's
 * fields and moves addlotstage_ on. Layout draws whatever chooser_ names, so the two fields have
 * to change together. The last stage closes the panel, opens the market and leaves the listing to
 * a routine that reports how it went.
 */
#include "online/economy/market/MarketAddLotPanel.h"

#include "core/Math.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/GunsData.h"
#include "online/economy/market/MarketItems.h"
#include "online/economy/market/MarketRules.h"
#include "online/items/ItemWidgets.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr int kMaxWantedSlider = MarketRules::kMaxWantedCount;
constexpr float kChoicePictureWidth = 130;
constexpr int kStageCount = 4;

// A name that is no market item gives an empty optional, which equals no item, so it counts as not
// a gun.
bool IsGun(const std::string& name) { return MarketRules::MarketItem(name) == Item::Gun; }

}  // namespace

MarketAddLotPanel::MarketAddLotPanel(SceneContext& scene, ui::Panel& marketPanel, ui::Panel& sellPanel)
    : Panel(scene.canvas, "marketAddlotPanel"),
      scene_(scene),
      trades_(scene.carrier.cloud, scene.kvmrjson, scene.json),
      marketPanel_(marketPanel),
      sellPanel_(sellPanel) {}

// The ticked kind is kept, so the panel opens with the kind that was ticked last.
void MarketAddLotPanel::OpenMarketAddLot() {
  ToStageZero();
  sellPanel_.Close();
  Open();
}

// The half-made lot is not cleared here, since ChooseWanted starts a new one before anything is
// stored.
void MarketAddLotPanel::ToStageZero() {
  addlotstage_ = 0;
  chooser_ = Chooser::Type;
  exchangeCount_.reset();
}

// Going back from stages 1 to 3 leads straight to the start, not one stage back. Only from stage 0
// does it leave for the selling panel.
void MarketAddLotPanel::CloseMarketAddLot() {
  if (addlotstage_ > 0) return ToStageZero();
  Close();
  sellPanel_.Open();
}

void MarketAddLotPanel::MarketAddLot() {
  switch (addlotstage_) {
    case 0: return ChooseWanted();
    case 1: return SetWanted();
    case 2: return ChooseOffered();
    default: return SetOffered();
  }
}

void MarketAddLotPanel::ChooseWanted() {
  // A whole new record, so that no gun or count from an abandoned attempt stays in the lot.
  marketLot_ = OnlineMarket();
  marketLot_.wlot = ticked_;
  if (IsGun(ticked_)) {
    // A position in gunspecs, not a gun type. SetWanted looks the type up.
    wgunPosition_ = 0;
    wgunHp_ = kFullCondition;
    wgunLevel_ = 0;
    chooser_ = Chooser::WantedGun;
  } else {
    countMin_ = 1;
    countMax_ = kMaxWantedSlider;
    count_ = 1;
    chooser_ = Chooser::Count;
  }
  // CountChooser shows the price line whenever this holds a value, so it has to be empty while the
  // wanted amount is being chosen.
  exchangeCount_.reset();
  addlotstage_ = 1;
}

void MarketAddLotPanel::SetWanted() {
  if (IsGun(marketLot_.wlot)) {
    marketLot_.wgun = scene_.tables.gunsData.gunspecs[wgunPosition_].type;
    marketLot_.wlvl = wgunLevel_;
    marketLot_.whp = wgunHp_;
  } else {
    marketLot_.wcnt = count_;
  }
  // Back to the same type chooser, now for the offered side. Stage 2 is what makes it check the
  // stock, and the wanted kind is still ticked at first.
  chooser_ = Chooser::Type;
  addlotstage_ = 2;
}

int MarketAddLotPanel::Held() const { return MarketRules::Offerable(scene_.kvmrjson, ticked_); }

void MarketAddLotPanel::ChooseOffered() {
  const int held = Held();
  // Without stock the stage stays as it is. For guns this also keeps the list below from being
  // empty, which the at() calls in GunChooser and SetOffered rely on, so Held has to count the
  // same guns as this loop.
  if (held < 1) return;
  marketLot_.lot = ticked_;
  if (IsGun(ticked_)) {
    // Copies of the guns in storage, in the order of the dropdown, so that gunPosition_ keeps its
    // meaning until the lot is made.
    freeGuns_.clear();
    for (const OnlineGuns& gun : scene_.kvmrjson.guns) {
      if (gun.InStorage()) freeGuns_.push_back(gun);
    }
    gunPosition_ = 0;
    chooser_ = Chooser::Gun;
  } else {
    // Worked out from marketLot_, so the wanted side and the offered kind must already be stored
    // in it. The result is shown as the price, and together with the stock it sets the range and
    // the first value of the slider.
    const int exchange = MarketRules::ExchangeCount(marketLot_, scene_.tables.gunsData);
    const MarketRules::CountRange range = MarketRules::OfferedCountRange(exchange, held);
    exchangeCount_ = exchange;
    countMin_ = range.min;
    countMax_ = range.max;
    count_ = range.value;
    chooser_ = Chooser::Count;
  }
  addlotstage_ = 3;
}

void MarketAddLotPanel::SetOffered() {
  if (IsGun(marketLot_.lot)) {
    const OnlineGuns& gun = freeGuns_.at(gunPosition_);
    marketLot_.gun = gun.gun;
    marketLot_.hp = gun.hp;
    marketLot_.lvl = gun.lvl;
  } else {
    marketLot_.cnt = count_;
  }
  // The panel is left before the listing has finished, so its result is told over the market
  // panel.
  Close();
  marketPanel_.Open();
  Run(MarketAddLotProcess(marketLot_));
}

// The lot is taken by value because the routine goes on after the panel has closed, and a new
// attempt may replace marketLot_ meanwhile. The two bad outcomes end it early, so the resources
// are reloaded and the coins heard only after a listing that worked.
Routine MarketAddLotPanel::MarketAddLotProcess(OnlineMarket lot) {
  const auto waiting = scene_.busy.WaitStart();
  co_await trades_.List(std::move(lot));
  if (trades_.LastOutcome() == MarketTrades::Outcome::NoGoods) co_return scene_.WarningOpen(Tr("mnogoods"));
  if (trades_.LastOutcome() == MarketTrades::Outcome::Failed) co_return scene_.LostConnectionOpen(trades_.Error());
  scene_.LoadRes();
  PlaySound("ui/coins");
}

void MarketAddLotPanel::MarketChooseCount(float value) {
  // The plus and minus buttons come here as well as the slider. Fractions are cut off, so 7.9
  // counts as 7, and the clamp keeps the result within the stage's range.
  const int count = std::clamp(TruncateToInt(value), countMin_, countMax_);
  // The exchange hands back the old count, so a drag from 7.2 to 7.8 makes no sound, and one on to
  // 8.0 ticks once.
  if (std::exchange(count_, count) != count) PlaySound("ui/tick");
}

// There is no clamp here, as the slider's own range, 0 to kMaxLotLevel, sets the limits.
void MarketAddLotPanel::MarketChoosewGunLvl(float value) {
  const int level = TruncateToInt(value);
  if (std::exchange(wgunLevel_, level) != level) PlaySound("ui/tick");
}

void MarketAddLotPanel::MarketChoosewGunHP(float value) {
  const int hp = TruncateToInt(value);
  if (std::exchange(wgunHp_, hp) != hp) PlaySound("ui/tick");
}

std::string MarketAddLotPanel::LevelText() const {
  // Level 0 gets a text of its own instead of one from GunLevel.
  return wgunLevel_ == 0 ? Tr("mminlvl") + " " + Tr("many") : Tr("mminlvl") + OnlineHelpers::GunLevel(wgunLevel_);
}

std::string MarketAddLotPanel::ConditionText() const {
  return Tr("mminhp") + " <color=" + OnlineHelpers::GunHPColor(wgunHp_) + ">" + std::to_string(wgunHp_) + "%</color>";
}

Nodes MarketAddLotPanel::TypeChooser() {
  const bool isOffered = addlotstage_ == 2;
  // Stock matters only for the offered side, as a player may want a kind of which the base holds
  // none.
  const bool isShort = isOffered && Held() < 1;
  return Column(ItemToggles("marketAddlotTypes", ticked_, [this](const std::string& item) { ticked_ = item; }),
                Caption(IsGun(ticked_) ? "mnoguns" : "mnotheld").Inked(kRust).Centred().Visible(isShort))
      .Named("marketChooseType");
}

Nodes MarketAddLotPanel::CountChooser() {
  // Stages 1 and 3 share this chooser, so the stage decides whether the icon is that of the wanted
  // or the offered kind.
  const std::optional<Item> item = MarketRules::MarketItem(addlotstage_ == 3 ? marketLot_.lot : marketLot_.wlot);
  return Column(Row(Image(item ? ItemIcon(*item) : "", 96).Named("marketAddlotIcon"),
                    Label("marketAddlotCount", std::to_string(count_)).Size(64).Bold().OneLine())
                    .Centred(),
                Row(IconButton(
                        "marketCountMinus", "ui/minus", [this] { MarketChooseCount(count_ - 1.f); }, kSmallestControl)
                        .Silent()
                        .Enabled(count_ > countMin_),
                    Slider("marketAddlotSlider", static_cast<float>(count_), [this](float v) { MarketChooseCount(v); })
                        .Range(static_cast<float>(countMin_), static_cast<float>(countMax_))
                        .Enabled(countMax_ > countMin_)
                        .Grow(),
                    IconButton(
                        "marketCountPlus", "ui/plus", [this] { MarketChooseCount(count_ + 1.f); }, kSmallestControl)
                        .Silent()
                        .Enabled(count_ < countMax_))
                    .Gap(16),
                Row(Label(std::to_string(countMin_)).Note(), Spacer(), Label(std::to_string(countMax_)).Note()),
                Label("marketPrice", Tr("mprice") + " " + std::to_string(exchangeCount_.value_or(0)))
                    .Bold()
                    .Centred()
                    .Visible(exchangeCount_.has_value()))
      .On(Surface::Well)
      .Pad(40, 20)
      .Gap(10)
      .Named("marketChooseCount");
}

Nodes MarketAddLotPanel::GunChooser() {
  const GunsData& guns = scene_.tables.gunsData;
  std::vector<Choice> choices;
  // One choice for each entry of freeGuns_ in the same order, since the dropdown's position is
  // used as an index into it.
  for (const OnlineGuns& gun : freeGuns_) choices.push_back({GunLine(gun), guns[gun.gun].icon, kChoicePictureWidth});
  const OnlineGuns& chosen = freeGuns_.at(gunPosition_);
  return Column(GunDisplay("marketgunIcon", guns[chosen.gun].icon, false, 520),
                Dropdown("marketgunDrop", "mchoosegun", std::move(choices), gunPosition_,
                         [this](int position) { MarketChooseGun(position); }))
      .Gap(12)
      .Named("marketChooseGun");
}

Nodes MarketAddLotPanel::WantedGunChooser() {
  const GunsData& guns = scene_.tables.gunsData;
  std::vector<Choice> choices;
  // All of gunspecs goes in unfiltered and in order. Leaving one out would shift the positions,
  // and SetWanted would store another gun.
  for (const GunSpecs& specs : guns.gunspecs) choices.push_back({Tr(specs.gunName), specs.icon, kChoicePictureWidth});
  Box sliders =
      Column(Label("marketwgunLvlCount", LevelText()).Bold().OneLine(),
             Slider("marketwgunLvlSlider", static_cast<float>(wgunLevel_), [this](float v) { MarketChoosewGunLvl(v); })
                 .Range(0, MarketRules::kMaxLotLevel),
             Label("marketwgunHPCount", ConditionText()).Bold().OneLine(),
             Slider("marketwgunHPSlider", static_cast<float>(wgunHp_), [this](float v) { MarketChoosewGunHP(v); })
                 .Range(0, kFullCondition))
          .Gap(6)
          .Grow();
  return Row(Column(GunDisplay("marketwgunIcon", guns.gunspecs[wgunPosition_].icon, false, 440),
                    Dropdown("marketwgunDrop", "mchoosewgun", std::move(choices), wgunPosition_,
                             [this](int position) { MarketChoosewGun(position); }))
                 .Gap(12),
             std::move(sliders))
      .Gap(32)
      .Named("marketChoosewGun");
}

Nodes MarketAddLotPanel::Summary() {
  // The wanted side is complete only from stage 2 on, so there is nothing to sum up before.
  if (addlotstage_ < 2) return {};
  const GunsData& guns = scene_.tables.gunsData;
  const OnlineMarket& lot = marketLot_;
  return Row(Caption("mforlot").Bold().OneLine(), Image(GetItemIcon(lot.wlot, lot.wgun, guns), 110, 56),
             Label("marketAddlotWanted", GetItemCount(lot.wlot, lot.wcnt, lot.wgun, lot.whp, lot.wlvl)).OneLine())
      .On(Surface::Well)
      .Pad(20, 6)
      .Gap(12);
}

Nodes MarketAddLotPanel::Layout() {
  Nodes chooser;
  switch (chooser_) {
    case Chooser::Type: chooser = TypeChooser(); break;
    case Chooser::Count: chooser = CountChooser(); break;
    case Chooser::Gun: chooser = GunChooser(); break;
    case Chooser::WantedGun: chooser = WantedGunChooser(); break;
  }
  const bool isLast = addlotstage_ == kStageCount - 1;
  // Matches the check in ChooseOffered, so the button is disabled where a press would do nothing.
  const bool canGoOn = addlotstage_ != 2 || Held() >= 1;
  return DialogOf(UpperCaption(addlotstage_ < 2 ? "mgetlot" : "mgivelot").Named("marketAddlotTitle"), {},
                  Nodes::Of(Bar("marketAddlotStep", static_cast<float>(addlotstage_ + 1), kStageCount).Pips(),
                            Summary(), std::move(chooser),
                            ButtonRow(Button("CloseMarketAddLot", addlotstage_ > 0 ? "uiback" : "uicancel",
                                             [this] { CloseMarketAddLot(); })
                                          .Cancels(),
                                      Button("MarketAddLot", isLast ? "mpublish" : "uinext", [this] { MarketAddLot(); })
                                          .Icon(isLast ? "ui/check" : "ui/right")
                                          .Primary()
                                          .Enabled(canGoOn))))
      .Width(1300);
}

}  // namespace dunmere
