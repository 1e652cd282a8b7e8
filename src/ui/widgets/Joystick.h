#pragma once

#include "ui/Widget.h"

namespace dunmere::ui {

/// The input axes "Horizontal" and "Vertical", each -1..1, with up positive.
using AxesHandler = std::function<void(Vec2)>;

/// An on-screen stick. The arrow keys move it too.
class Joystick : public WidgetOf<Joystick> {
 public:
  /// `onMove` is called when the axes change.
  Joystick(std::string name, AxesHandler onMove);

  bool IsControl() const override { return true; }
  bool KeepsPointer() const override { return true; }
  void OnPointer(const PointerEvent& event) override;

 protected:
  void Inherit(Widget& namesake) override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  float Reach() const { return rect.Width() * 0.3f; }
  void SetAxes(Vec2 axes);

  AxesHandler onMove_;
  Vec2 axes_;
  bool isHeld_ = false;
};

/// A larger area around a joystick, which passes every touch on to it.
class OneStick : public WidgetOf<OneStick> {
 public:
  explicit OneStick(Joystick joy) { children = Nodes(std::move(joy)).Take(); }

  bool IsControl() const override { return true; }
  bool KeepsPointer() const override { return true; }
  void OnPointer(const PointerEvent& event) override { children[0]->OnPointer(event); }
};

}  // namespace dunmere::ui
