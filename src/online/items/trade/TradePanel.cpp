/*
 * Runs the barter screen: two lists of goods, a trader who answers, scales that tip and a button
 * that seals the deal. `ChangeOpen` makes a fresh `Trade`; step buttons change a row's count, and
 * `CalculateChange` then renews the balance, the answer and the layout. `MakeChange` carries the
 * trade out and starts over with a new one. The buttons and `held_` refer directly to rows inside
 * `trade_`, so its lists must not be resized or replaced under a held button, and the layout has
 * to be built anew once they are.
 */
#include "online/items/trade/TradePanel.h"

#include <fmt/format.h>

#include "online/cards/PlayingCard.h"
#include "online/items/GunText.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr int kAnswersPerMood = 4;
constexpr int kHintFrames = 15;
constexpr float kHintStep = 0.08f;
/// How long the hint rests at its lowest before the list glides back to its first row.
constexpr int kHintRestFrames = 10;
constexpr float kFullTiltDegrees = 16;
constexpr float kTiltEasing = 0.2f;
constexpr Color kChosenRow = Color::Hex(0xfbe3a2);
/// A row that a trade has just changed swells, and its count shows in green, for this long.
constexpr float kTradedSeconds = 1.4f;
constexpr Color kTradedRow = Color::Hex(0xdfe9c4);

ui::Pose TradedSwell(float seconds) {
  // The swing fades to nothing in half a second, after which the scale stays at 1. At 0.1 seconds
  // `left` is 0.8 and the scale about 1.04.
  const float left = 1 - Clamp01(seconds / 0.5f);
  return {.scale = 1 + 0.05f * std::sin(seconds * 14) * left};
}

struct Mood {
  const char* face;  ///< Of the trader's look.
  Color ink;
};

Mood MoodOf(const TradeBalance& balance) {
  // Must come first: an empty balance isn't accepted either, and would otherwise make the trader
  // cross.
  if (balance.IsEmpty()) return {"_calm", {0.2f, 0.2f, 0.2f, 1}};
  if (balance.IsAccepted()) return {"_glad", {0, 0.39f, 0, 1}};
  return {"_cross", {0.66f, 0, 0, 1}};
}

/// Even a slight difference shows, and a large one no more than fills the swing.
float TiltOf(const TradeBalance& balance) {
  // Also keeps the division below from being zero by zero.
  if (balance.IsEmpty()) return 0;
  const float share = (balance.theirs - balance.ours) / std::max(balance.theirs, balance.ours);
  // The root enlarges small shares, and the sign tells which side is worth more. Ours at 100
  // against theirs at 75 gives a share of -0.25 and a tilt of -0.5, half of the full swing.
  return std::copysign(std::sqrt(std::abs(share)), share);
}

void DrawScales(DrawList& list, const Rect& frame, Atlases& atlases, float tilt) {
  const Sprite& post = atlases.Get("trade/scales_post");
  const Transform place = FitInto(post.box, frame);
  const Transform beam = Transform::At({}, -tilt * kFullTiltDegrees);
  constexpr float kArm = 0.95f;
  for (const float side : {-kArm, kArm}) {
    // A pan takes only its position from the turned beam, not its angle, so it hangs upright
    // however far the beam tips.
    list.Add(atlases.Get("trade/scales_pan"), place * Transform::At(beam * Vec2{side, 0}));
  }
  list.Add(post, place);
  list.Add(atlases.Get("trade/scales_beam"), place * beam);
}

}  // namespace

TradePanel::TradePanel(SceneContext& scene, ItemPopups& popups, OnlineTrader& stock, TradeLook look)
    : Panel(scene.canvas, "changePanel"), scene_(scene), popups_(popups), stock_(stock), look_(std::move(look)) {}

void TradePanel::ChangeOpen() {
  // Must go before `trade_` is replaced, since it points at a row of the old lists.
  held_.reset();
  trade_ = Trade::Between(scene_.kvmrjson, stock_);
  // `tilt_` is left alone, so the scales swing back to level instead of jumping.
  balance_ = {};
  answerCode_ = "traderhello";
  Open();
}

void TradePanel::ChangeClose() {
  // Otherwise a button held while the panel closes would go on stepping when it is opened again.
  held_.reset();
  Close();
  if (onClosed) onClosed();
}

void TradePanel::CalculateChange() {
  balance_ = trade_.CalculateChange(scene_.kvmrjson);
  // Which of his answers he gives decides nothing.
  const std::string number = std::to_string(scene_.engine.decoration.Range(1, kAnswersPerMood + 1));
  answerCode_ = balance_.IsEmpty() ? "traderempty" : (balance_.IsAccepted() ? "tradergood" : "traderbad") + number;
  Refresh();
}

void TradePanel::MakeChange() {
  // Noted before the trade, because `ChangeOpen` below replaces the rows and their counts. The key
  // is a side and a kind of goods, so after one gun is sold all gun rows on the base's side are
  // marked.
  std::set<std::pair<bool, Item>> traded;
  for (const bool isOur : {true, false}) {
    for (const OnlineTradeItem& row : isOur ? trade_.ourList : trade_.traderList) {
      if (row.currentCount > 0) traded.emplace(isOur, row.goods.item);
    }
  }
  // On a refusal nothing has been noted as traded or saved, and the chosen counts stay as they
  // were.
  if (!trade_.MakeChange(scene_.kvmrjson, stock_)) return scene_.WarningOpen(Tr("traderrefused"));
  PlaySound("ui/coins");
  ChangeOpen();
  // Raised before `ShowTraded` refreshes the panel, as the number is part of the marked rows'
  // names and a new name restarts their swelling.
  ++tradeCount_;
  // An earlier trade's routine would otherwise wake during this one's time and clear the new marks
  // too soon.
  showingTraded_.Stop();
  showingTraded_ = Run(ShowTraded(std::move(traded)));
  scene_.SaveDataOffline();
  if (onTraded) onTraded();
}

Routine TradePanel::ShowTraded(std::set<std::pair<bool, Item>> traded) {
  traded_ = std::move(traded);
  Refresh();
  co_await Seconds(kTradedSeconds);
  traded_.clear();
  Refresh();
}

Routine TradePanel::ScrollHint() {
  for (int frame = 0; frame < kHintFrames; ++frame) {
    co_await Frames{};
    // The list is looked up again on every frame, as the panel may have closed or been rebuilt in
    // between. Fifteen steps of 0.08 ask for 1.2 times the range, enough to reach the end from the
    // top.
    if (auto* list = IsOpen() ? Find<Scroll>("traderContent") : nullptr) list->ScrollBy(kHintStep * list->Range());
  }
  // Then back up, so that the list is read from its first row rather than left part-way down with that row cut.
  co_await Frames{kHintRestFrames};
  if (auto* list = IsOpen() ? Find<Scroll>("traderContent") : nullptr) {
    // Once the player has touched the list, it is left where it is.
    if (!list->IsTouched()) list->ScrollBy(-list->Range());
  }
}

void TradePanel::OnUpdate() {
  // Covers a fifth of the remaining way at each update: from 0 towards 1 it goes 0.2, 0.36, 0.488.
  tilt_ = Lerp(tilt_, TiltOf(balance_), kTiltEasing);
  // `Repeat` is true only when the count moved, so a button held at the end of its range neither
  // ticks nor recalculates.
  if (held_ && held_->Repeat(scene_.engine.time.Now())) {
    PlaySound("ui/tick");
    CalculateChange();
  }
}

Nodes TradePanel::Layout() {
  return Dialog(look_.title, CloseButton("ChangeClose", [this] { ChangeClose(); }),
                Row(Side(true), Side(false)).Stretch().Gap(24).Grow(), Counter())
      .Sized(1860, 1040);
}

Nodes TradePanel::Side(bool isOur) {
  std::vector<OnlineTradeItem>& list = isOur ? trade_.ourList : trade_.traderList;
  Nodes rows;
  // The row is passed by reference into `trade_`, so that its buttons change the real count and
  // not a copy.
  for (OnlineTradeItem& row : list) rows.Add(RowOf(row, traded_.contains({isOur, row.goods.item})));
  if (list.empty()) {
    rows.Add(isOur ? EmptyNote("tradernogoods", "icons/store", "tradernogoods")
                   : EmptyNote("tradersoldout", "icons/trader", "tradersoldout"));
  }
  return Column(UpperCaption(isOur ? "traderyougive" : "traderyouget").Bold().Centred(),
                Scroll(isOur ? "ourContent" : "traderContent", Column(rows).Gap(8)).Grow())
      .On(Surface::Well)
      .Pad(10)
      .Gap(4)
      .Grow();
}

Nodes TradePanel::RowOf(OnlineTradeItem& row, bool isTraded) {
  const Goods& goods = row.goods;
  // Goods kept as a number get the buttons for ten; guns, cards and schemes have only the single
  // steps.
  const bool isCounted = scene_.kvmrjson.Counter(goods.item) != nullptr;
  std::string title = TitleOf(goods);
  if (goods.item == Item::Scheme) {
    // The line's level is worked out from the base's present one. The index is within `schm`, as
    // `Between` lists no other slot.
    title = SchemeLine(goods.gun.gun, NextSchemeLevel(scene_.kvmrjson.schm[ToIndex(goods.gun.gun)]));
  } else if (goods.item == Item::Cards) {
    // Two cards on offer would otherwise read alike.
    title += ": " + PlayingCard::LoadCard(goods.card, scene_.tables.cardData).title;
  }
  Box text = Column(Label(title).Size(kSmallText + 2).OneLine(),
                    Label("counter", fmt::format("{}/{}", row.currentCount, goods.count))
                        .Bold()
                        .OneLine()
                        .Inked(isTraded ? kMoss.Shaded(0.7f) : kInk));
  Button info = IconButton("infoButton", "ui/info", [this, &row] { popups_.InfoOpen(row.goods); }, kSmallestControl);
  // A chosen row's colour wins over a traded one's, so a new choice shows at once even while the
  // marks last.
  Box shown = Row(Image(IconOf(goods, scene_.tables.gunsData), isCounted ? 110 : 150, 72).Named("icon"),
                  text.Gap(0).Grow(), info.Face(kSlate, kWhite).Visible(ItemPopups::HasInfo(goods.item)),
                  isCounted ? Step10Button(row, -1) : Nodes(), StepButton(row, -1), StepButton(row, 1),
                  isCounted ? Step10Button(row, 1) : Nodes())
                  .On(Surface::Card, row.currentCount > 0 ? kChosenRow
                                     : isTraded           ? kTradedRow
                                                          : kLightPaper)
                  .Named("trade" + std::string(NameOf(goods.item)))
                  .Pad(8, 7)
                  .Gap(8);
  if (!isTraded) return shown;
  // Named anew by each trade, so that it swells again.
  return Stack(std::move(shown))
      .Stretch()
      .Named(fmt::format("traded{}{}", NameOf(goods.item), tradeCount_))
      .Animate(TradedSwell);
}

Nodes TradePanel::StepButton(OnlineTradeItem& row, int direction) {
  const auto onHold = [this, &row, direction](bool isDown) {
    // Letting go ends the repeating.
    if (!isDown) return held_.reset();
    held_.emplace(row, direction, scene_.engine.time.Now());
    PlaySound("ui/click");
    // The press itself makes the first step. `held_` adds more only after half a second, and steps
    // of ten after three.
    if (row.Step(direction)) CalculateChange();
  };
  const bool isPlus = direction > 0;
  // The click action is empty and the button silent because `onHold` does both the step and the
  // sound; a click action as well would count twice.
  return IconButton(isPlus ? "PlusButton" : "MinusButton", isPlus ? "ui/plus" : "ui/minus", {}, kSmallestControl)
      .Face(isPlus ? kMoss : kSteel, kLightPaper)
      .Silent()
      .Held(onHold);
}

Nodes TradePanel::Step10Button(OnlineTradeItem& row, int direction) {
  const bool isPlus = direction > 0;
  const auto step = [this, &row, direction] {
    // Falls back to a single step near an end: at 7 of 12, +10 would pass the end, so the count
    // becomes 8.
    if (row.Step10(direction)) CalculateChange();
  };
  return Button(isPlus ? "Plus10" : "Minus10", Label(isPlus ? "+10" : "-10").Bold().Centred().OneLine(), step)
      .Face(isPlus ? kMoss : kSteel, kLightPaper)
      .Sized(kSmallestControl, kSmallestControl)
      .Pad(4, 0, 4, 7);
}

Nodes TradePanel::Counter() {
  const Mood mood = MoodOf(balance_);
  // Reads `tilt_` when it paints, not when the layout is built, so the scales can move without a
  // refresh.
  Painting scales([this](DrawList& list, const Rect& frame) { DrawScales(list, frame, scene_.engine.atlases, tilt_); });
  const auto breathe = [](float seconds) { return Pose{.offset = {0, 2 * std::sin(seconds * 2)}}; };
  // The trade button's `Enabled` is what holds the player to a fair price, since
  // `Trade::MakeChange` doesn't look at the balance. It relies on `CalculateChange` having run
  // after every change of a count.
  return Row(Image(look_.look + mood.face, 230, 200).Named("traderFace").Animate(breathe),
             Stack(Label("tradeDecision", Tr(answerCode_)).Size(38).Bold().Centred().Inked(mood.ink))
                 .On(Surface::Card)
                 .Pad(24, 8)
                 .Height(150)
                 .Width(490),
             scales.Sized(320, 200),
             Row(Button("tradeButton", "tradermake", [this] { MakeChange(); })
                     .Icon("ui/swap")
                     .Primary()
                     .Sized(480, 120)
                     .Enabled(balance_.IsAccepted()))
                 .Centred()
                 .Grow());
}

}  // namespace dunmere
