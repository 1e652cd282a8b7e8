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
  enum class Place { Top, Centre, Bottom };

  explicit TutorialOverlay(Canvas& canvas) : Panel(canvas, "tutorialPanel", Level::Tutorial) {}
  ~TutorialOverlay() override { canvas.onClick = nullptr; }

  /// `onEnd` is called after the last stage, and when the tutorial is skipped.
  void Start(std::vector<TutorialStage> stages, Action onEnd = {});
  void NextStage();
  void Stop();
  bool IsRunning() const { return !stages_.empty(); }
  /// Where the card stands: it stays there from stage to stage unless it would cover what a stage points at.
  Place GetPlace() const { return place_; }

 protected:
  Nodes Layout() override;
  bool LetsThrough(Vec2 point) const override;
  float Dimming() const override { return 0; }

 private:
  Routine ShowWhenUncovered();
  bool IsCovered() const;
  std::optional<Rect> FindOpening() const;
  Place ChoosePlace() const;
  void DrawShade(DrawList& list, const Rect& screen) const;

  std::vector<TutorialStage> stages_;
  int stage_ = 0;
  Action onEnd_;
  std::optional<Rect> opening_;
  Place place_ = Place::Bottom;
  /// The card's height when last shown, to tell what it would cover elsewhere.
  float cardHeight_ = 300;
  RoutineHandle showing_;
};

}  // namespace dunmere::ui
