#pragma once

#include "ui/Widget.h"

namespace dunmere::ui {

/// Where a bar is drawn: on a canvas, or in the world, whose y goes up.
struct TrackPlace {
  float outline = kOutline;
  bool isYUp = false;
  int order = 0;
};

/// The look of every bar: a dark track in an ink outline, filled from the left to `share`.
void DrawTrack(DrawList& list, const Rect& track, float share, Color color, const TrackPlace& place = {});

/// Picks a number by dragging. It shows the value that it is given: `onChange` must store the new one.
class Slider : public WidgetOf<Slider> {
 public:
  Slider(std::string name, float value, std::function<void(float)> onChange);

  /// From 0 to 1 in hundredths, unless this says otherwise.
  Slider&& Range(float min, float max, float step = 1);

  /// Where to press for a value.
  Vec2 PointOf(float value) const;

  std::string Text() const override;
  bool CanShrink(int axis) const override { return axis == 0 && !style.width; }
  bool IsControl() const override { return true; }
  bool KeepsPointer() const override { return true; }
  void OnPointer(const PointerEvent& event) override;

 protected:
  Vec2 MeasureContent(Vec2 limit) override { return {std::min(limit.x, 360.f), kSmallestControl}; }
  void OnDraw(DrawList& list) const override;

 private:
  float value_;
  float min_ = 0;
  float max_ = 1;
  float step_ = 0.01f;
  std::function<void(float)> onChange_;
};

/// Shows how far something has come. A named bar glides to its new value.
class Bar : public WidgetOf<Bar> {
 public:
  Bar(std::string name, float value, float max = 1);

  Bar&& Colored(Color color) { return Set(color_, color); }
  /// One cell for each whole step.
  Bar&& Pips() { return Set(hasPips_, true); }
  /// Reads its value every frame.
  Bar&& Live(std::function<float()> read) { return Set(read_, std::move(read)); }

  std::string Text() const override;
  bool CanShrink(int axis) const override { return axis == 0 && !style.width; }

 protected:
  void Inherit(Widget& namesake) override { shown_ = static_cast<Bar&>(namesake).shown_; }
  Vec2 MeasureContent(Vec2 limit) override { return {std::min(limit.x, 240.f), 32}; }
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  float Share() const { return max_ > 0 ? Clamp01(value_ / max_) : 0; }

  float value_;
  float max_;
  float shown_;
  Color color_ = kMoss;
  bool hasPips_ = false;
  std::function<float()> read_;
};

}  // namespace dunmere::ui
