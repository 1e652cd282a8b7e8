#include "online/cards/CardTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/CardRows.h"
#include "core/Math.h"
#include "engine/draw/Shapes.h"
#include "online/cards/CardGame.h"
#include "online/cards/CardView.h"
#include "online/cards/SmallCard.h"
#include "online/cards/TableArt.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kBarHeight = 110;
constexpr float kLineHeight = 186;
constexpr float kMiddle = 72;
constexpr float kTableHeight = 2 * kBarHeight + 4 * kLineHeight + kMiddle;
constexpr float kTableWidth = 1860;
/// What the table leaves above and below it on the widest screens, which are the canvas's least height, and the share
/// of any more height that it leaves to the wood and the rail.
constexpr float kTableMargin = 1080 - kTableHeight;
constexpr float kTallMargin = 0.1f;
/// A table on a tall screen spreads no further, and stands in the middle of a taller one.
constexpr float kTallestTable = 2.8f * kTableHeight;
/// The lines' cards grow no larger on a tall table; a long line of them overlaps to keep within `kLineRoom`.
constexpr float kLargestLineCard = 2.2f;
/// The width of a line that its cards may take, clear of its picture at the side.
constexpr float kLineRoom = kTableWidth - 280;
/// What the raised hand's three buttons take side by side, at least: more in a language with longer words.
constexpr float kHandButtonsWidth = 780;
constexpr float kHandGap = 12;
/// Between the chosen card and the hand, and between the hand and its buttons.
constexpr float kHandSpacing = 32, kButtonsSpacing = 20;
/// The hand's cards never grow so large that they vie with the chosen card.
constexpr float kLargestHandCard = 2.6f;
constexpr float kHandBackdrop = 0.45f;
constexpr float kHandFade = 0.35f;

/// Between a line's cards of `size` times the table's: they overlap once the line grows long, and more when it would be
/// wider than the line.
float LineGap(int count, float size) {
  const float gap = size * (count > 8 ? -10.f * static_cast<float>(count - 8) : 12.f);
  if (count < 2) return gap;
  const float fits = (kLineRoom - static_cast<float>(count) * kSmallCard.x * size) / static_cast<float>(count - 1);
  return std::min(gap, fits);
}

/// The layout that fills most of the `room` beside the chosen card, whose height that card fixes, and whose width is
/// that of the buttons below at least: the sheet narrows to what the cards leave, never below the buttons. Its cards
/// are never smaller than the table's, whose numbers are already the smallest text; a hand too large for the room at
/// that size overflows it as little as it can.
CardGrid FitHand(int count, Vec2 room) {
  CardGrid best;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (int columns = std::max(count, 1); columns >= 1; --columns) {
    const float rows = std::ceil(static_cast<float>(count) / static_cast<float>(columns));
    // Of the column counts that give as many rows, the fewest leave the least empty.
    if (columns > 1 && std::ceil(static_cast<float>(count) / static_cast<float>(columns - 1)) == rows) continue;
    const Vec2 cells{static_cast<float>(columns), rows};
    const Vec2 free = room - Vec2{kHandGap, kHandGap} * (cells - Vec2{1, 1});
    const float fits = std::min(free.x / (kSmallCard.x * cells.x), free.y / (kSmallCard.y * cells.y));
    const CardGrid layout{columns, std::clamp(fits, 1.f, kLargestHandCard), kHandGap};
    const Vec2 extent = layout.Extent(count);
    const float overflow = std::max(extent.x - room.x, extent.y - room.y);
    const float covered = static_cast<float>(count) * kSmallCard.x * kSmallCard.y * layout.size * layout.size;
    const float score = overflow > 1 ? -overflow : covered / (std::max(extent.x, kHandButtonsWidth) * room.y);
    if (score > bestScore) {
      best = layout;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

TableSize TableSize::For(float screenHeight) {
  const float margin = kTableMargin + kTallMargin * std::max(screenHeight - kTableHeight - kTableMargin, 0.f);
  const float height = std::clamp(screenHeight - margin, kTableHeight, kTallestTable);
  const float line = (height - 2 * kBarHeight - kMiddle) / 4;
  return {.height = height, .line = line, .card = std::clamp(line / kLineHeight, 1.f, kLargestLineCard)};
}

CardTable::CardTable(Canvas& canvas, CardGame& game, const CardData& cardData)
    : Panel(canvas, "gamePanel"), game_(game), cardData_(cardData) {}

void CardTable::OnUpdate() {
  game_.Update();
  Refresh();
}

Nodes CardTable::Layout() {
  size_ = TableSize::For(canvas.Size().y);
  // The panels over the table keep to its height, whatever the screen's shape.
  return Nodes::Of(Table(), HandBackdrop(), Stack(Overlay()).Sized(canvas.Size().x, size_.height).At(kCentre), Flying(),
                   Message());
}

Nodes CardTable::HandBackdrop() {
  const bool isHandShown =
      game_.match().phase() == MatchPhase::PlayerTurn && game_.IsHandUp() && !game_.choice().isTargeting();
  if (!isHandShown) return {};
  // The table darkens behind the raised hand, to the screen's edges past the panel's margin, so that what the hand
  // leaves uncovered stays out of the way.
  return Painting([](DrawList& list, const Rect& rect) { list.AddRect(rect, kInk.Faded(kHandBackdrop)); })
      .Fill()
      .Named("gameplayerBlock")
      .Animate([](float seconds) { return Pose{.scale = 1.05f, .opacity = std::min(1.f, seconds / kHandFade)}; });
}

Nodes CardTable::Table() {
  const ShownTable& shown = game_.show().shown;
  const Vec2 jitter = shown.shake > 0 ? canvas.engine.decoration.InsideUnitSphere() : Vec2{};
  return Stack(dunmere::Table(shown.shake, jitter),
               Column(SideBar(true), Line(true, false), Line(true, true), Controls(), Line(false, true),
                      Line(false, false), SideBar(false))
                   .Gap(0)
                   .Height(size_.height)
                   .Width(kTableWidth)
                   .At(kCentre),
               Row(IconButton("GAME_OpenHelp", "ui/help", [this] { game_.GAME_OpenHelp(); }).Silent().Paper(),
                   CloseButton("CloseGame", [this] { game_.CloseGame(); }).Silent())
                   .Gap(16)
                   .At(kTopRight)
                   .Shift(-24, 24))
      .Fill();
}

Nodes CardTable::Flying() {
  const std::optional<Flight>& flight = game_.show().shown.flight;
  if (!flight) return {};
  const bool isEnemy = flight->who == Who::Enemy;
  const float side = isEnemy ? -1.f : 1.f;
  const CardOptions& options = game_.match().side(flight->who).cards.at(flight->card);
  // Heights of the rows from the table's middle, and the places of the piles across it.
  const float barY = side * (size_.height / 2 - kBarHeight / 2);
  const float lineY = side * (kMiddle / 2 + (options.tp == CardType::Defend ? 0.5f : 1.5f) * size_.line);
  const Vec2 pile{isEnemy ? 700.f : 810.f, barY};
  const Vec2 cemetery{isEnemy ? 590.f : 700.f, barY};
  const float t = flight->progress;
  Vec2 at;
  // It lands at the size of the lines' cards.
  const float landed = size_.card;
  float scale = 1;
  bool isFace = true;
  switch (flight->type) {
    case MatchEventType::Deal:
      at = Lerp(Vec2{1200, -300}, Vec2{0, 0}, t);
      isFace = false;
      break;
    case MatchEventType::Draw:
      at = Lerp(pile, Vec2{0, barY + side * 120}, t);
      isFace = !isEnemy;
      break;
    case MatchEventType::Bury:
      at = Lerp(Vec2{0, lineY}, cemetery, t);
      scale = Lerp(landed, 0.5f, t);
      isFace = false;
      break;
    default:
      if (!isEnemy) {
        at = Lerp(Vec2{0, size_.height / 2}, Vec2{0, lineY}, t);
        scale = Lerp(1.8f * landed, landed, t);
        break;
      }
      // The enemy's card comes up big in the middle and is held there for the player to read, then goes down.
      constexpr float kRise = 0.2f, kHold = 0.8f;
      if (t < kRise) {
        at = Lerp(Vec2{0, barY}, Vec2{0, 0}, t / kRise);
        scale = Lerp(0.5f, 2.25f, t / kRise);
      } else if (t < kHold) {
        scale = 2.25f;
      } else {
        at = Lerp(Vec2{0, 0}, Vec2{0, lineY}, (t - kHold) / (1 - kHold));
        scale = Lerp(2.25f, landed, (t - kHold) / (1 - kHold));
      }
  }
  Box card = isFace ? SmallCard(options, cardData_, {}) : Stack(Back(0).Sized(kSmallCard.x, kSmallCard.y));
  return std::move(card).Named("flyingCard").At(kCentre).Shift(at.x, at.y).Animate([scale](float) {
    return Pose{.scale = scale};
  });
}

Nodes CardTable::SideBar(bool isEnemy) {
  const ShownTable& shown = game_.show().shown;
  const ShownSide& side = isEnemy ? shown.enemy : shown.player;
  const Who who = isEnemy ? Who::Enemy : Who::Player;
  const std::string prefix = isEnemy ? "gameenemy" : "gameplayer";
  Nodes middle;
  if (isEnemy) {
    Nodes backs;
    for (int i = 0; i < Count(side.hand); ++i) {
      const float spin = std::sin(static_cast<float>(side.hand[i]) * 2.3f) * 5;
      backs.Add(Back(spin).Sized(56, 80));
    }
    middle =
        Row(Row(backs).Gap(-4).Named("gameenemyhandContent"),
            Image("icons/brains", 80).Named("gamebrainIndicator").Visible(shown.isThinking).Animate([](float seconds) {
              return Pose{.scale = 1 + 0.15f * std::abs(std::sin(seconds * 6))};
            }))
            .Gap(20);
  } else {
    middle = Button("gameplayerShowHand", Row(Image("ui/up", 40), Caption("cardgmhand").OneLine()),
                    [this] { game_.GAME_HidePlayerHand(false); })
                 .Silent()
                 .Paper()
                 .Visible(game_.match().phase() == MatchPhase::PlayerTurn && !game_.IsHandUp() &&
                          !game_.choice().isTargeting() && game_.TakesInput());
  }
  const int pile = Count(game_.match().side(who).pile);
  return Row(Chips(isEnemy, side.chips, side.chipFall),
             Caption("cardgmpassed").Named(prefix + "PassedText").Bold().Inked(kAmber).OneLine().Visible(side.passed),
             Spacer(), std::move(middle), Spacer(), Pile(prefix + "Cemetery", side.cemetery, true, kBarHeight - 16),
             Pile(prefix + "Pack", pile, false, kBarHeight - 16))
      .Gap(24)
      .Pad(40, 8, isEnemy ? 250 : 40, 8)  // the help and close buttons stand over the enemy's corner
      .Height(kBarHeight);
}

Nodes CardTable::Line(bool isEnemy, bool isDefences) {
  const Who who = isEnemy ? Who::Enemy : Who::Player;
  const ShownSide& side = isEnemy ? game_.show().shown.enemy : game_.show().shown.player;
  const std::vector<ShownCard>& cards = isDefences ? side.defences : side.units;
  const TableChoice& choice = game_.choice();
  Nodes views;
  for (const ShownCard& card : cards) {
    SmallLook look{.shown = &card, .size = size_.card, .name = isEnemy ? "enemyTableCard" : "tableCard"};
    if (!isEnemy && choice.isTargeting()) {
      const bool isTarget = std::ranges::count(choice.targets(), card.card) > 0;
      look.isSelected = isTarget;
      if (isTarget) look.onClick = [this, target = card.card] { game_.GAME_PlayerTurnAdditional(target); };
    }
    views.Add(SmallCard(game_.match().side(who).cards.at(card.card), cardData_, std::move(look)));
  }
  const std::string name =
      std::string(isEnemy ? "gameenemy" : "gameplayer") + (isDefences ? "LineFirst" : "LineSecond");
  const float card = size_.card;
  return Stack(Painting([isDefences, card](DrawList& list, const Rect& rect) {
                 const Rect lane = Rect::FromCentre(rect.Centre(), {rect.Width() - 120, (kSmallCard.y + 8) * card});
                 AddRoundedRect(list, lane, 20, kInk.Faded(isDefences ? 0.16f : 0.1f));
               }).Fill(),
               Image(isDefences ? "icons/build" : "icons/survivors", 56)
                   .Tint(kLightPaper.Faded(0.25f))
                   .At(kLeft)
                   .Shift(80, 0),
               Row(views).Gap(LineGap(Count(cards), card)).Centred().Named(name))
      .Height(size_.line);
}

Nodes CardTable::Controls() {
  const Match& match = game_.match();
  const bool isTurn = match.phase() == MatchPhase::PlayerTurn && game_.TakesInput();
  Nodes choosing;
  if (game_.choice().isTargeting()) {
    choosing = Row(Caption("cardgmtarget").Bold().Inked(kLightPaper).OneLine(),
                   Button("gameplayerCancelTarget", "cardgmcancel", [this] { game_.GAME_HidePlayerHand(false); })
                       .Silent()
                       .Paper());
  }
  const int round = game_.show().shown.round;
  return Row(Label("gameround", Tr("cardgmrnd") + " " + std::to_string(round))
                 .Bold()
                 .Inked(kLightPaper)
                 .OneLine()
                 .Visible(round > 0),
             Spacer(), std::move(choosing), Spacer(),
             Button("gameplayerPassButton", "cardgmpass", [this] { game_.GAME_PlayerPass(); })
                 .Silent()
                 .Danger()
                 .Visible(isTurn && !game_.IsHandUp()))
      .Pad(120, 0)
      .Height(kMiddle);
}

Nodes CardTable::Overlay() {
  switch (game_.match().phase()) {
    case MatchPhase::DeckRefused: return Refused();
    case MatchPhase::OpeningHand: return OpeningHand();
    case MatchPhase::PlayerTurn: return game_.IsHandUp() && !game_.choice().isTargeting() ? PlayerHand() : Nodes{};
    case MatchPhase::Trophy:
    case MatchPhase::Over: return game_.show().shown.trophies.empty() ? Nodes{} : Trophies();
    default: return {};
  }
}

Nodes CardTable::OpeningHand() {
  const ShownTable& shown = game_.show().shown;
  const Side& player = game_.match().player();
  const std::optional<int> selected = game_.selectedStartCard();
  Nodes cards;
  for (int i = 0; i < Count(shown.openingHand); ++i) {
    cards.Add(SmallCard(
        player.cards.at(shown.openingHand[i]), cardData_,
        {.isSelected = selected == i, .name = "startCard", .onClick = [this, i] { game_.GAME_SelectFreeCard(i); }}));
  }
  const bool isDealt = game_.TakesInput();
  Nodes big = Column(Back(4).Sized(300, 430).At(kCentre), Caption("cardgmchoose").Centred().Inked(kFadedInk));
  if (selected && *selected < Count(shown.openingHand)) {
    big =
        CardView(player.cards.at(shown.openingHand.at(*selected)), cardData_).Named("gamestartSelected").Animate(PopIn);
  }
  const int left = game_.match().changesLeft();
  const std::string change =
      Tr("cardgmchng") + " ( " + std::to_string(left) + "/" + std::to_string(Match::kStartChanges) + ")";
  return Stack(Column(Caption("cardgmstarthand").Heading().Centred(),
                      Row(Stack(std::move(big)).Sized(kCardSize.x, kCardSize.y),
                          Column(Grid(5, cards).Gap(12).Named("gamestartContent"), Spacer(),
                                 Caption("cardgmstartnote").Note().Centred(),
                                 ButtonRow(Button("gamestartchangeButton", Label("change", change).Bold().OneLine(),
                                                  [this] { game_.GAME_ChangeStartCard(); })
                                               .Silent()
                                               .Paper()
                                               .Enabled(isDealt && left > 0 && selected.has_value()),
                                           Button("gamestartButton", "cardgmstart", [this] { game_.GAME_StartGame(); })
                                               .Silent()
                                               .Primary()
                                               .Enabled(isDealt)))
                              .Gap(20))
                          .Gap(32)
                          .Align(kTop))
                   .On(Surface::Sheet)
                   .Gap(20)
                   .Named("gamestartPanel")
                   .Animate(PopIn))
      .Fill();
}

Nodes CardTable::PlayerHand() {
  const Match& match = game_.match();
  const Side& player = match.player();
  const TableChoice& choice = game_.choice();
  // The room beside the chosen card and above the buttons, on a sheet no wider than the table.
  const float sheetPadding = 2 * (2 * kGap);
  const Vec2 room{
      std::min(canvas.Size().x - 2 * kScreenMargin, kTableWidth) - sheetPadding - kCardSize.x - kHandSpacing,
      kCardSize.y - kButtonsSpacing - kControlHeight};
  const int count = Count(player.hand);
  const CardGrid layout = FitHand(count, room);
  Nodes cards;
  for (int i = 0; i < count; ++i) {
    cards.Add(
        SmallCard(player.cards.at(player.hand[i]), cardData_,
                  {.isSelected = choice.selected() == i, .size = layout.size, .name = "handCard", .onClick = [this, i] {
                     game_.GAME_SelectPlayerCard(i);
                   }}));
  }
  Nodes big;
  if (choice.selected() && *choice.selected() < count) {
    big = CardView(player.cards.at(player.hand.at(*choice.selected())), cardData_)
              .Named("gameplayeractiveSlot")
              .Animate(PopIn);
  } else {
    big = Column(Back(-4).Sized(300, 430).At(kCentre),
                 Caption("cardgmchoose").Centred().Inked(kFadedInk).Visible(count > 0));
  }
  const bool isTurn = game_.TakesInput();
  const Vec2 extent = layout.Extent(count);
  return Stack(Row(Stack(std::move(big)).Sized(kCardSize.x, kCardSize.y),
                   Column(Stack(Grid(layout.columns, cards)
                                    .Gap(kHandGap)
                                    .Sized(extent.x, extent.y)
                                    .Named("gameplayerhandContent")
                                    .At(kCentre),
                                Caption("cardgmemptyhand")
                                    .Size(kHeadingText)
                                    .Centred()
                                    .Inked(kFadedInk)
                                    .Named("gameplayerEmptyHand")
                                    .At(kCentre)
                                    .Visible(count == 0),
                                Stack().Width(kHandButtonsWidth))  // as wide as the buttons like to be, at least
                              .Height(room.y),
                          // Three buttons of one width, that of the longest text, unless the hand is wider.
                          Grid(3,
                               Button("gameplayerHideHand", Row(Image("ui/down", 40), Caption("cardgmlook")),
                                      [this] { game_.GAME_HidePlayerHand(true); })
                                   .Silent()
                                   .Paper(),
                               Button("gameplayerPass", "cardgmpass", [this] { game_.GAME_PlayerPass(); })
                                   .Silent()
                                   .Danger()
                                   .Enabled(isTurn),
                               Button("gameplayerTurnButton", "cardgmplay", [this] { game_.GAME_PlayerTurn(); })
                                   .Silent()
                                   .Primary()
                                   .Enabled(choice.TurnEnabled(match, isTurn))))
                       .Gap(kButtonsSpacing))
                   .Gap(kHandSpacing)
                   .Align(kBottom)
                   .On(Surface::Sheet)
                   .Named("gameplayerHand")
                   .At(kBottom)
                   .Shift(0, -kBarHeight)  // the player's chips, pile and cemetery stay in sight
                   .Animate([](float seconds) {
                     const float shown = Eased(Ease::OutBack, seconds / 0.25f);
                     return Pose{.offset = {0, 400 * (1 - shown)}, .opacity = std::min(1.f, seconds / 0.15f)};
                   }))
      .Fill();
}

Nodes CardTable::Trophies() {
  const ShownTable& shown = game_.show().shown;
  const Side& enemy = game_.match().enemy();
  const bool takesInput = game_.TrophyTakesInput();
  Nodes cards;
  for (int i = 0; i < Count(shown.trophies); ++i) {
    CardLook look{.effects = &game_.trophyEffects().at(i)};
    look.slot.isSelected = takesInput && game_.selectedTrophy() == i;
    look.slot.nonSelectable = !takesInput;
    look.slot.onClick = [this, i] { game_.GAME_SelectTrophyCard(i); };
    cards.Add(CardView(enemy.cards.at(shown.trophies[i]), cardData_, look).Named("trophyCard"));
  }
  const bool isRevealed = takesInput || shown.takenTrophy.has_value();
  return Stack(Column(Caption("cardgmtrophy").Heading().Centred().Visible(isRevealed).Named("gametrophyHeader"),
                      Row(cards).Gap(32).Centred().Named("gametrophyContent"),
                      Button("gametrophyOKButton", "cardgmtake", [this] { game_.GAME_CloseTrophies(); })
                          .Silent()
                          .Primary()
                          .Enabled(takesInput)
                          .Visible(isRevealed)
                          .At(kCentre))
                   .On(Surface::Sheet)
                   .Gap(24)
                   .Named("gametrophyPanel")
                   .Animate(PopIn))
      .Fill();
}

Nodes CardTable::Refused() {
  return Stack(Column(Image("icons/warning", 120).At(kCentre), Caption("cardgmbaddeck").Centred(),
                      Button("CloseGameRefused", "ok", [this] { game_.CloseGame(); }).Silent().At(kCentre))
                   .On(Surface::Sheet)
                   .Width(900)
                   .Named("gamewarningPanel")
                   .Animate(PopIn))
      .Fill();
}

Nodes CardTable::Message() {
  const ShownTable& shown = game_.show().shown;
  Nodes message;
  if (!shown.message.empty() && shown.messageAlpha > 0) {
    std::string text = Tr(std::string(shown.message));
    if (shown.messageValue != 0) text += " " + std::to_string(shown.messageValue);
    const float alpha = shown.messageAlpha;
    message =
        Label("gamemessageText", text).Size(kTitleText + 14).Outlined().Centred().OneLine().Animate([alpha](float) {
          return Pose{.scale = Lerp(0.6f, 1.f, Eased(Ease::OutBack, alpha)), .opacity = alpha};
        });
  }
  if (shown.score) {
    message = Row(Number("gameplayerscoreText", shown.score->first).Size(kTitleText + 20).Inked(kChipBlue),
                  Label("scoreDash", ":").Size(kTitleText + 20).Bold().Inked(kInk),
                  Number("gameenemyscoreText", shown.score->second).Size(kTitleText + 20).Inked(kChipRed))
                  .On(Surface::Card)
                  .Gap(24)
                  .Named("gamescorePanel")
                  .Animate(PopIn);
  }
  if (message.IsEmpty()) return {};
  const float alpha = shown.score ? 1 : shown.messageAlpha;
  return Stack(Painting([alpha](DrawList& list, const Rect& rect) {
                 const Rect band = Rect::FromCentre(rect.Centre(), {rect.Width(), 220});
                 list.AddRect(band, kInk.Faded(0.37f * alpha));
               }).Fill(),
               std::move(message))
      .Fill();
}

}  // namespace dunmere
