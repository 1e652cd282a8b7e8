#pragma once

#include "ui/Widget.h"

namespace dunmere::ui {

/// A window onto a longer row, column or grid, moved by drag and by wheel. It is as long as its content until its
/// panel runs out of room. Its name keeps its position through a refresh.
class Scroll : public WidgetOf<Scroll> {
 public:
  Scroll(std::string name, Nodes content);

  Scroll&& Horizontal() { return Set(axis_, Vec2{1, 0}).Pad(4, 4, 4, 24); }

  /// Glides by that many canvas pixels, towards the end when positive.
  void ScrollBy(float distance);
  void JumpTo(float offset);
  /// How far it can move, and how much of that lies behind where it is heading.
  float Range() const { return maxOffset_; }
  float Share() const { return maxOffset_ > 0 ? state_.target / maxOffset_ : 0; }
  /// Jumps as far as it takes to show all of a widget in it.
  void Reveal(const Widget& widget);

  bool CanShrink(int axis) const override;
  bool IsSolid() const override { return true; }
  bool Clips() const override { return true; }
  void OnPointer(const PointerEvent& event) override;

 protected:
  void Inherit(Widget& namesake) override;
  Vec2 MeasureContent(Vec2 limit) override;
  void ArrangeContent(const Rect& inner) override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  struct State {
    float offset = 0;
    float target = 0;
    float dragFrom = 0;
    float dragSpeed = 0;
    bool isDragged = false;
  };

  Vec2 Across() const { return {axis_.y, axis_.x}; }
  void Show(float offset);

  Vec2 axis_{0, 1};
  float maxOffset_ = 0;
  State state_;
};

}  // namespace dunmere::ui
