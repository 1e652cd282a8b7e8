#pragma once

#include "ui/Widget.h"

namespace dunmere::ui {

/// A window onto a longer row, column or grid, moved by drag and by wheel. It is as long as its content until its
/// panel runs out of room. Its name keeps its position through a refresh.
class Scroll : public WidgetOf<Scroll> {
 public:
  Scroll(std::string name, Nodes content);

  Scroll&& Horizontal() { return Set(axis_, Vec2{1, 0}).Pad(4, 4, 4, 24); }

  /// Glides by that many canvas pixels, towards the end when positive: the list moving by itself.
  void ScrollBy(float distance);
  /// The same, for a button that the player pressed to page through the list.
  void Page(float distance);
  /// Jumps to the end of a list that is read from there, such as a chat, which then counts as where it starts.
  void ShowEnd();
  /// Also `Page`, `JumpTo`, `Reveal` and the pointer count as the player's moves.
  void JumpTo(float offset);
  /// How far it can move, and how much of that lies behind where it is heading.
  float Range() const { return maxOffset_; }
  float Share() const { return maxOffset_ > 0 ? state_.target / maxOffset_ : 0; }
  /// (0, 1) for a list that scrolls down, (1, 0) for one that scrolls sideways.
  Vec2 Axis() const { return axis_; }
  /// Jumps as far as it takes to show all of a widget in it.
  void Reveal(const Widget& widget);
  /// Whether it is still gliding, or held.
  bool IsMoving() const { return state_.isDragged || state_.offset != state_.target; }
  /// Whether the player has moved it, or a control in it was brought into view, since it first appeared.
  bool IsTouched() const { return state_.isTouched; }
  /// Whether it is where it starts: at its beginning, or at the end of a list read from there.
  bool IsAtStart() const { return state_.offset == (state_.isReadFromEnd ? maxOffset_ : 0); }
  /// The wheel over it.
  void Wheel(float distance);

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
    bool isTouched = false;
    bool isReadFromEnd = false;
  };

  Vec2 Across() const { return {axis_.y, axis_.x}; }
  void Show(float offset);

  Vec2 axis_{0, 1};
  float maxOffset_ = 0;
  State state_;
};

}  // namespace dunmere::ui
