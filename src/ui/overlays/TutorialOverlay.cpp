#include "ui/overlays/TutorialOverlay.h"

#include <fmt/core.h>

#include "engine/draw/Shapes.h"
#include "ui/Ui.h"

namespace dunmere::ui {
namespace {

constexpr Color kShade = Color::Hex(0x08090d, 0.6f);
constexpr float kOpeningMargin = 10;

constexpr float kCardWidth = 1040;
constexpr float kCardTop = 130;
constexpr float kCardBottom = 110;
/// The pointing hand, below the middle of an opening.
constexpr Vec2 kHandSize = {120, 140};

/// The part of the screen in which a drag is shown, clear of the top bar and of the stage's own card.
Rect DragArea(Vec2 canvas) { return {{40, canvas.y * 0.52f}, canvas - Vec2{40, 30}}; }

/// Where a card of the given height stands in each of its places.
Rect CardRect(TutorialOverlay::Place place, Vec2 canvas, float height) {
  const float left = (canvas.x - kCardWidth) / 2;
  const float top = place == TutorialOverlay::Place::Top      ? kCardTop
                    : place == TutorialOverlay::Place::Bottom ? canvas.y - kCardBottom - height
                                                              : (kCardTop + canvas.y - kCardBottom - height) / 2;
  return Rect::FromSize({left, top}, {kCardWidth, height});
}

float OverlapArea(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.IsEmpty() ? 0 : both.Width() * both.Height();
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

TutorialOverlay::Place TutorialOverlay::ChoosePlace() const {
  if (!opening_) return place_;
  // What the stage points at, with the hand below it, must stay in sight; the card moves only when it would cover it,
  // so that its buttons stay under the pointer from one stage to the next.
  Rect shown = *opening_;
  if (!stages_[stage_].showsDrag) {
    const Vec2 hand = {opening_->Centre().x - kHandSize.x / 2, opening_->max.y};
    shown = Rect{{std::min(shown.min.x, hand.x), shown.min.y},
                 {std::max(shown.max.x, hand.x + kHandSize.x), hand.y + kHandSize.y}};
  }
  const auto covered = [&](Place place) { return OverlapArea(CardRect(place, canvas.Size(), cardHeight_), shown); };
  if (covered(place_) == 0) return place_;
  Place best = place_;
  for (const Place place : {Place::Bottom, Place::Top, Place::Centre}) {
    if (covered(place) < covered(best)) best = place;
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
    if (const Widget* card = canvas.Find(fmt::format("tutorialStage{}", stage_))) cardHeight_ = card->rect.Height();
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
    all = !all ? own
               : Rect{{std::min(all->min.x, own.min.x), std::min(all->min.y, own.min.y)},
                      {std::max(all->max.x, own.max.x), std::max(all->max.y, own.max.y)}};
  }
  return all;
}

bool TutorialOverlay::LetsThrough(Vec2 point) const { return opening_ && opening_->Contains(point); }

Nodes TutorialOverlay::Layout() {
  const TutorialStage& stage = stages_[stage_];
  const bool isLast = stage_ + 1 == Count(stages_);
  place_ = ChoosePlace();
  Box card = Column(Row(Image(stage.picture, 130).Visible(!stage.picture.empty()),
                        Caption(stage.text).Named("tutorialText").Size(38).Grow())
                        .Gap(28),
                    Row(Label(fmt::format("{}/{}", stage_ + 1, stages_.size())).Note().Grow(),
                        Button("TutorialSkip", "uiskip", [this] { Stop(); }).Cancels().Visible(!isLast),
                        Button("TutorialNext", isLast ? "uigotit" : "uinext", [this] { NextStage(); }).Primary()));
  card.On(Surface::Sheet).Width(kCardWidth).Named(fmt::format("tutorialStage{}", stage_)).Animate(RiseIn());
  return Nodes::Of(Painting([this](DrawList& list, const Rect& screen) { DrawShade(list, screen); }).Fill(),
                   Stack(card)
                       .Pad(0, kCardTop, 0, kCardBottom)
                       .At(place_ == Place::Top      ? kTop
                           : place_ == Place::Bottom ? kBottom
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
