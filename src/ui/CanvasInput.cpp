// How the canvas routes the pointer and the keys.

#include "ui/Canvas.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Scroll.h"
#include "ui/widgets/TextInput.h"

namespace dunmere::ui {
namespace {

/// A press that moves further than this is a drag.
constexpr float kDragThreshold = 16;
constexpr float kWheelStep = 160;

using Kind = InputEvent::Kind;
using Phase = PointerEvent::Phase;

}  // namespace

bool Canvas::HandleEvent(const InputEvent& event) {
  // So that a second press in the same frame already meets what the first one left.
  RebuildStale();
  if (event.IsPointer()) pointer_ = event.position / Scale();
  switch (event.kind) {
    case Kind::PointerDown: return Press(pointer_);
    case Kind::PointerMove: return Drag(pointer_);
    case Kind::PointerUp: return Release(pointer_, Phase::Up);
    case Kind::Wheel: return Wheel(event.position / Scale(), event.wheel);
    case Kind::KeyUp: return heldKeys_.erase(event.key) > 0;
    case Kind::KeyDown:
    case Kind::Text: return HandleKey(event);
    case Kind::CloseWindow:
    case Kind::ToggleFullscreen: return false;
  }
  return false;
}

// Asks the open panels from the top down. A modal one ends the search even where it has no widget:
// null with true means that the point is taken, with nothing there to press.
Canvas::Hit Canvas::HitTest(Vec2 point) {
  RebuildStale();
  for (auto entry = panels_.rbegin(); entry != panels_.rend(); ++entry) {
    Panel& panel = **entry;
    if (!panel.IsOpen()) continue;
    if (Widget* widget = panel.root_->HitTest(point)) return {widget, true};
    if (panel.IsModal() && !panel.LetsThrough(point)) return {nullptr, true};
  }
  return {};
}

Widget* Canvas::WidgetAt(Vec2 point) { return HitTest(point).widget; }

// A modal panel above the widget's own hides it, unless it lets the widget's centre through. A
// widget from a tree that no open panel holds any more is out of reach.
bool Canvas::IsInReach(const Widget& widget) const {
  const Widget* root = &widget;
  while (root->Parent()) root = root->Parent();
  for (auto entry = panels_.rbegin(); entry != panels_.rend(); ++entry) {
    const Panel& panel = **entry;
    if (!panel.IsOpen()) continue;
    if (panel.root_.get() == root) return true;
    if (panel.IsModal() && !panel.LetsThrough(widget.rect.Centre())) return false;
  }
  return false;
}

bool Canvas::Press(Vec2 point) {
  // Cancels a press that never got its release, and empties `scroll_` and `pressed_`, which the
  // lines below set only in some cases.
  Release(point, Phase::Cancel);
  const auto [widget, isTaken] = HitTest(point);
  hasPointer_ = isTaken;
  pressedAt_ = point;
  if (!widget) return isTaken;

  const bool takesPress = widget->IsControl() && widget->IsEnabled();
  // A list can also be dragged by a disabled control in it; only an enabled one that keeps the
  // pointer prevents this.
  if (!takesPress || !widget->KeepsPointer()) scroll_ = widget->Enclosing<Scroll>();
  if (takesPress) {
    pressed_ = widget;
    widget->OnPointer({Phase::Down, point});
  }
  return true;
}

bool Canvas::Drag(Vec2 point) {
  // Past the threshold the list takes the control's place. Pressed at (100, 300) and moved to
  // (100, 320), the control gets `Cancel`, and the list `Down` at 300 and then `Move` to 320, so
  // it misses none of the way.
  if (scroll_ && (point - pressedAt_).Length() > kDragThreshold) {
    if (const Handle<Widget> control = std::exchange(pressed_, std::exchange(scroll_, {}))) {
      control->OnPointer({Phase::Cancel, point});
    }
    pressed_->OnPointer({Phase::Down, pressedAt_});
  }
  if (pressed_) pressed_->OnPointer({Phase::Move, point});
  // Goes by where the press began: a drag from the world stays with the world when it passes over
  // a panel.
  return hasPointer_;
}

bool Canvas::Release(Vec2 point, Phase phase) {
  scroll_ = {};
  // `pressed_` is emptied first, so that whatever the control's action sets off meets no press
  // under way.
  if (const Handle<Widget> control = std::exchange(pressed_, {})) {
    control->OnPointer({IsInReach(*control) ? phase : Phase::Cancel, point});
  }
  return std::exchange(hasPointer_, false);
}

bool Canvas::Wheel(Vec2 point, float notches) {
  const auto [widget, isTaken] = HitTest(point);
  // From the innermost widget outwards, the first enabled one to accept the notches keeps them;
  // the nearest list moves only if none does.
  for (Widget* over = widget; over; over = over->Parent()) {
    if (over->IsEnabled() && over->OnWheel(notches)) return true;
  }
  if (Scroll* scroll = widget ? widget->Enclosing<Scroll>() : nullptr) scroll->Wheel(notches * kWheelStep);
  return isTaken;
}

bool Canvas::HandleKey(const InputEvent& event) {
  if (event.key == Key::Escape) return Cancel();
  if (event.key == Key::Tab) {
    FocusNext();
  } else if (focused_ && focused_->IsEnabled() && IsInReach(*focused_)) {
    focused_->OnKey(event);
  } else if (event.kind == Kind::KeyDown) {
    // A key held down comes again and again: only its first press counts.
    if (heldKeys_.insert(event.key).second) PressButtonOf(event.key);
  }
  return true;
}

// Goes no further down than the first modal panel. Without an enabled cancel button by then,
// `Modal` itself gives false and a higher level true.
bool Canvas::Cancel() {
  const std::vector<Panel*> open = OpenPanels();
  for (auto panel = open.rbegin(); panel != open.rend(); ++panel) {
    for (Widget* widget : (*panel)->Widgets()) {
      if (auto* button = dynamic_cast<Button*>(widget); button && button->IsCancel() && button->IsEnabled()) {
        button->Click();
        return true;
      }
    }
    // The scene may put its pause over an ordinary panel, but not under a higher one.
    if ((*panel)->IsModal()) return (*panel)->GetLevel() > Level::Modal;
  }
  return false;
}

void Canvas::PressButtonOf(Key key) {
  const std::vector<Panel*> open = OpenPanels();
  for (auto panel = open.rbegin(); panel != open.rend(); ++panel) {
    for (Widget* widget : (*panel)->Widgets()) {
      if (auto* button = dynamic_cast<Button*>(widget); button && button->PressKey() == key && button->IsEnabled()) {
        return button->Click();
      }
    }
    if ((*panel)->IsModal()) return;
  }
}

void Canvas::FocusNext() {
  std::vector<Widget*> inputs;
  for (Panel* panel : OpenPanels()) {
    std::ranges::copy_if(panel->Widgets(), std::back_inserter(inputs), [&](Widget* widget) {
      return dynamic_cast<TextInput*>(widget) && widget->IsEnabled() && IsInReach(*widget);
    });
  }
  if (inputs.empty()) return;
  // With inputs A, B and C, focus goes from B to C, from C to A, and to A if it was on none of
  // them.
  const auto current = std::ranges::find(inputs, focused_.Get());
  focused_ = current == inputs.end() || current + 1 == inputs.end() ? inputs.front() : current[1];
}

}  // namespace dunmere::ui
