#pragma once

#include "ui/Canvas.h"

namespace dunmere::ui {

struct TutorialStage {
  /// The code of what it says.
  std::string text;
  std::string picture;
  /// The widgets that it points at. Clicking one of them moves on, like the "next" button.
  std::vector<std::string> targets;
  /// Shows a drag across the world, and leaves the world in reach.
  bool showsDrag = false;
};

/// Explains a scene stage by stage. It darkens and blocks everything but what a stage points at, and steps aside for
/// as long as a panel that the player opened through it covers the next stage, or its targets are hidden.
class TutorialOverlay : public Panel {
 public:
  /// Left and right stand a narrower card beside the middle of the screen.
  enum class Place { Top, Centre, Bottom, Left, Right };

  explicit TutorialOverlay(Canvas& canvas) : Panel(canvas, "tutorialPanel", Level::Tutorial) {}
  ~TutorialOverlay() override { canvas.onClick = nullptr; }

  /// `onEnd` is called after the last stage, and when the tutorial is skipped.
  void Start(std::vector<TutorialStage> stages, Action onEnd = {});
  void NextStage();
  void Stop();
  bool IsRunning() const { return !stages_.empty(); }
  /// The frame around what the stage points at, if it points at something on the screen.
  std::optional<Rect> Opening() const { return opening_; }

 protected:
  Nodes Layout() override;
  bool LetsThrough(Vec2 point) const override;
  float Dimming() const override { return 0; }

 private:
  Routine ShowWhenUncovered();
  bool IsCovered() const;
  std::optional<Rect> FindOpening() const;
  Place ChoosePlace() const;
  /// Where a card stands in that place, below what of `content` stands at the top of the screen.
  Rect CardRect(Place place, const std::vector<Rect>& content) const;
  /// The texts, pictures and controls of the panels below, which the card should leave in sight.
  std::vector<Rect> Content() const;
  void DrawShade(DrawList& list, const Rect& screen) const;

  std::vector<TutorialStage> stages_;
  int stage_ = 0;
  Action onEnd_;
  std::optional<Rect> opening_;
  /// Where the card stands: it stays there from stage to stage unless it would cover what a stage points at, or more
  /// of what lies below than another place would.
  Place place_ = Place::Bottom;
  /// The card's height when last shown, to tell what it would cover elsewhere.
  float cardHeight_ = 300;
  RoutineHandle showing_;
};

}  // namespace dunmere::ui
