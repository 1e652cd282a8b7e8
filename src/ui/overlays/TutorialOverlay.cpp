#include "ui/overlays/TutorialOverlay.h"

#include <fmt/core.h>

#include "engine/draw/Shapes.h"
#include "ui/Ui.h"

namespace dunmere::ui {
namespace {

constexpr Color kShade = Color::Hex(0x08090d, 0.6f);
constexpr float kOpeningMargin = 10;

constexpr float kCardWidth = 1040;
/// Beside the middle, where a card is narrower and so taller.
constexpr float kSideCardWidth = 500;
constexpr float kSideCardGrowth = 1.9f;
constexpr float kSideMargin = 24;
/// The frame keeps this far inside the window, so that its glow shows whole.
constexpr float kFrameInset = 14;
/// Widgets larger than this share of the screen are backgrounds, which a card may cover.
constexpr float kBackgroundShare = 0.25f;
constexpr float kCardTop = 130;
constexpr float kCardBottom = 110;
/// The pointing hand, below the middle of an opening.
constexpr Vec2 kHandSize = {120, 140};

/// The part of the screen in which a drag is shown, clear of the top bar and of the stage's own card.
Rect DragArea(Vec2 canvas) { return {{40, canvas.y * 0.52f}, canvas - Vec2{40, 30}}; }

float OverlapArea(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.IsEmpty() ? 0 : both.Width() * both.Height();
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool IsSide(TutorialOverlay::Place place) {
  return place == TutorialOverlay::Place::Left || place == TutorialOverlay::Place::Right;
}

}  // namespace

void TutorialOverlay::Start(std::vector<TutorialStage> stages, Action onEnd) {
  stages_ = std::move(stages);
  onEnd_ = std::move(onEnd);
  stage_ = -1;
  place_ = Place::Bottom;
  canvas.onClick = [this](const std::string& name) {
    if (IsOpen() && std::ranges::count(stages_[stage_].targets, name) > 0) NextStage();
  };
  NextStage();
}

void TutorialOverlay::NextStage() {
  if (++stage_ >= Count(stages_)) return Stop();
  Refresh();
  showing_.Stop();
  showing_ = Run(ShowWhenUncovered());
}

std::vector<Rect> TutorialOverlay::Content() const {
  const Vec2 size = canvas.Size();
  std::vector<Rect> content;
  for (Panel* panel : canvas.OpenPanels()) {
    if (panel->GetLevel() >= Level::Tutorial) continue;
    for (Widget* widget : panel->Widgets()) {
      const bool isShown = widget->IsControl() || dynamic_cast<Label*>(widget) || dynamic_cast<Image*>(widget);
      const Rect seen = widget->VisibleRect();
      if (!isShown || seen.IsEmpty() || seen.Width() * seen.Height() > kBackgroundShare * size.x * size.y) continue;
      content.push_back(seen);
    }
  }
  return content;
}

Rect TutorialOverlay::CardRect(Place place, const std::vector<Rect>& content) const {
  const Vec2 size = canvas.Size();
  if (IsSide(place)) {
    const float height = std::min(cardHeight_ * kSideCardGrowth, size.y - kCardTop - kCardBottom);
    const float left = place == Place::Left ? kSideMargin : size.x - kSideMargin - kSideCardWidth;
    return Rect::FromSize({left, (size.y - height) / 2}, {kSideCardWidth, height});
  }
  const float left = (size.x - kCardWidth) / 2;
  float top = place == Place::Bottom   ? size.y - kCardBottom - cardHeight_
              : place == Place::Centre ? (kCardTop + size.y - kCardBottom - cardHeight_) / 2
                                       : kCardTop;
  if (place == Place::Top) {
    // Below whatever stands along the top of the screen in its way: the counters, the day, the buttons, a title.
    for (bool moved = true; moved;) {
      moved = false;
      const Rect card = Rect::FromSize({left, top}, {kCardWidth, cardHeight_});
      for (const Rect& shown : content) {
        if (shown.Overlaps(card) && shown.min.y < top + cardHeight_ / 2 && shown.max.y + kGap > top) {
          top = shown.max.y + kGap;
          moved = true;
        }
      }
    }
  }
  return Rect::FromSize({left, top}, {kCardWidth, cardHeight_});
}

TutorialOverlay::Place TutorialOverlay::ChoosePlace() const {
  // What the stage points at, with the hand below it, must stay in sight above all. Then the card covers as little
  // of the rest as it can, and moves only when it would cover more than elsewhere, so that its buttons stay under the
  // pointer from one stage to the next.
  std::optional<Rect> shown = opening_;
  if (opening_ && !stages_[stage_].showsDrag) {
    const Vec2 hand = {opening_->Centre().x - kHandSize.x / 2, opening_->max.y};
    shown = Union(*shown, Rect::FromSize(hand, kHandSize));
  }
  const std::vector<Rect> content = Content();
  const Rect screen{{}, canvas.Size()};
  const auto cost = [&](Place place) {
    const Rect card = CardRect(place, content);
    // Off the screen is as bad as over the target.
    float covered =
        (shown ? OverlapArea(card, *shown) : 0) + (card.Width() * card.Height() - OverlapArea(card, screen));
    covered *= 1000;
    for (const Rect& widget : content) covered += OverlapArea(card, widget);
    return covered;
  };
  Place best = place_;
  float least = cost(place_);
  for (const Place place : {Place::Bottom, Place::Top, Place::Centre, Place::Left, Place::Right}) {
    if (const float covered = cost(place); covered < least) {
      best = place;
      least = covered;
    }
  }
  return best;
}

void TutorialOverlay::Stop() {
  stages_.clear();
  showing_.Stop();
  Close();
  if (const Action onEnd = std::exchange(onEnd_, {})) onEnd();
}

Routine TutorialOverlay::ShowWhenUncovered() {
  while (true) {
    const std::optional<Rect> opening = FindOpening();
    if (const Widget* card = canvas.Find(fmt::format("tutorialStage{}", stage_))) {
      cardHeight_ = card->rect.Height() / (IsSide(place_) ? kSideCardGrowth : 1);
    }
    if (std::exchange(opening_, opening) != opening) Refresh();
    SetOpen(!IsCovered() && (opening_ || stages_[stage_].targets.empty()));
    co_await Frames(1);
  }
}

bool TutorialOverlay::IsCovered() const {
  const Panel* top = nullptr;
  for (Panel* panel : canvas.OpenPanels()) {
    if (panel->GetLevel() != Level::Modal) continue;
    const auto holds = [&](const std::string& target) { return panel->Find(target) != nullptr; };
    top = std::ranges::any_of(stages_[stage_].targets, holds) ? nullptr : panel;
  }
  return top != nullptr;
}

std::optional<Rect> TutorialOverlay::FindOpening() const {
  if (stages_[stage_].showsDrag) return DragArea(canvas.Size());
  std::optional<Rect> all;
  for (const std::string& target : stages_[stage_].targets) {
    const Widget* widget = canvas.Find(target);
    if (!widget) continue;
    const Rect own = widget->rect.Grown(kOpeningMargin);
    all = all ? Union(*all, own) : own;
  }
  if (!all) return all;
  // A frame that would cut a picture or a text beside its target in two takes it in whole: a counter with its icon.
  const Rect screen = Rect{{}, canvas.Size()}.Grown(-kFrameInset);
  const std::vector<Rect> content = Content();
  for (bool grew = true; grew;) {
    grew = false;
    for (const Rect& widget : content) {
      const Rect whole = Union(*all, widget.Grown(kOpeningMargin)).Intersection(screen);
      if (all->Overlaps(widget.Grown(-2)) && !all->Contains(widget) && whole != *all &&
          !screen.Intersection(widget).IsEmpty() && widget.Width() * widget.Height() < all->Width() * all->Height()) {
        all = whole;
        grew = true;
      }
    }
  }
  return all->Intersection(screen);
}

bool TutorialOverlay::LetsThrough(Vec2 point) const { return opening_ && opening_->Contains(point); }

Nodes TutorialOverlay::Layout() {
  const TutorialStage& stage = stages_[stage_];
  const bool isLast = stage_ + 1 == Count(stages_);
  place_ = ChoosePlace();
  const bool isSide = IsSide(place_);
  // Beside the middle the card is narrow: the count goes above the buttons.
  Label count = Label(fmt::format("{}/{}", stage_ + 1, stages_.size())).Note();
  Box buttons = Row(Button("TutorialSkip", "uiskip", [this] { Stop(); }).Cancels().Visible(!isLast),
                    Button("TutorialNext", isLast ? "uigotit" : "uinext", [this] { NextStage(); }).Primary());
  Box card = Column(Row(Image(stage.picture, isSide ? 96 : 130).Visible(!stage.picture.empty()),
                        Caption(stage.text).Named("tutorialText").Size(38).Grow())
                        .Gap(isSide ? 16 : 28),
                    isSide ? Nodes::Of(std::move(count), buttons.Justify(1))
                           : Nodes(Row(std::move(count).Grow(), std::move(buttons))));
  card.On(Surface::Sheet)
      .Width(IsSide(place_) ? kSideCardWidth : kCardWidth)
      .Named(fmt::format("tutorialStage{}", stage_))
      .Animate(RiseIn());
  const Rect place = CardRect(place_, Content());
  const float top = place_ == Place::Top ? place.min.y : kCardTop;
  return Nodes::Of(Painting([this](DrawList& list, const Rect& screen) { DrawShade(list, screen); }).Fill(),
                   Stack(card)
                       .Pad(kSideMargin, top, kSideMargin, kCardBottom)
                       .At(place_ == Place::Top      ? kTop
                           : place_ == Place::Bottom ? kBottom
                           : place_ == Place::Left   ? kLeft
                           : place_ == Place::Right  ? kRight
                                                     : kCentre));
}

void TutorialOverlay::DrawShade(DrawList& list, const Rect& screen) const {
  if (!opening_) return list.AddRect(screen, kShade);
  const Rect& hole = *opening_;
  list.AddRect({screen.min, {screen.max.x, hole.min.y}}, kShade);
  list.AddRect({{screen.min.x, hole.max.y}, screen.max}, kShade);
  list.AddRect({{screen.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, kShade);
  list.AddRect({{hole.max.x, hole.min.y}, {screen.max.x, hole.max.y}}, kShade);

  const float now = canvas.engine.time.RealNow();
  AddRoundedRim(list, hole.Grown(-3), 8, 22 + 6 * std::sin(now * 5), kAmber.Faded(0.7f), kAmber.Faded(0));
  AddRoundedRim(list, hole.Grown(-3), 8, 6, kAmber, kAmber);

  const Vec2 fingertip = stages_[stage_].showsDrag
                             ? hole.Centre() + Vec2{Lerp(-320.f, 320.f, Eased(Ease::InOut, std::fmod(now, 1.6f))), 0}
                             : Vec2{hole.Centre().x, hole.max.y + 4 + 12 * std::sin(now * 5)};
  list.Add(canvas.engine.atlases.Get("ui/hand"), Transform::At(fingertip, 0, {120, -120}));
}

}  // namespace dunmere::ui
