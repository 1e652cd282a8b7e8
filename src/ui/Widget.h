#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/input/InputEvent.h"
#include "engine/world/Handle.h"
#include "ui/Theme.h"

namespace dunmere {
class Engine;
}

namespace dunmere::ui {

class Canvas;
using Action = std::function<void()>;

/// Places within a larger space, as shares of its spare room. The canvas has y down.
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

struct PointerEvent {
  /// `Cancel`: the press became a drag of the list around it, or a panel came between.
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase;
  Vec2 position;  ///< On the canvas.
};

/// How a widget is drawn at one moment, about its centre. Its layout and its touch area stay as they are.
struct Pose {
  Vec2 offset;
  float scale = 1;
  float rotation = 0;
  float opacity = 1;
};

/// One node of a panel's tree. Trees are declared by `Panel::Layout` and replaced whole when the panel is refreshed;
/// a named widget then takes over what its namesake had (scroll position, caret, the pointer).
class Widget : public Tracked {
 public:
  struct Style {
    std::optional<float> width;
    std::optional<float> height;
    /// Its share of the spare room along its row or column.
    float grow = 0;
    Vec2 padBefore;
    Vec2 padAfter;
    /// Where it sits in room that it does not fill; without one, its container decides.
    std::optional<Vec2> anchor;
    bool fills = false;
    Vec2 shift;
    bool isVisible = true;
    bool isEnabled = true;
    /// The colour of the texts and glyphs in it.
    std::optional<Color> ink;
    /// From real seconds since it first appeared.
    std::function<Pose(float)> motion;
  };

  Widget() = default;
  Widget(Widget&&) = default;
  Widget& operator=(Widget&&) = default;
  virtual ~Widget() = default;

  /// What scripts and tutorials call it.
  std::string name;
  Style style;
  /// On the canvas, once it is laid out.
  Rect rect;
  /// Those that are visible.
  std::vector<std::unique_ptr<Widget>> children;

  Widget* Parent() const { return parent_; }
  bool IsEnabled() const { return style.isEnabled && (!parent_ || parent_->IsEnabled()); }
  Color Ink() const { return style.ink ? *style.ink : parent_ ? parent_->Ink() : kInk; }
  /// The part of it that the lists around it leave in view.
  Rect VisibleRect() const;
  /// This widget and all below it, parents first.
  std::vector<Widget*> Tree();
  template <class T>
  T* Enclosing() {
    T* self = dynamic_cast<T*>(this);
    return self || !parent_ ? self : parent_->Enclosing<T>();
  }

  // What the canvas does with a tree, in this order.
  void Attach(Canvas& canvas, Widget* parent);
  void Succeed(Widget& namesake);
  Vec2 Measure(Vec2 limit);
  void Arrange(const Rect& place);
  /// Arranges it within `room`, by its anchor or else by `anchor`; with neither it fills the room.
  void ArrangeWithin(const Rect& room, std::optional<Vec2> anchor);
  void Move(Vec2 by);
  Widget* HitTest(Vec2 point);
  void UpdateTree();
  void Draw(DrawList& list) const;

  /// What it shows, with its markup; for a container, the texts in it.
  virtual std::string Text() const;
  /// Whether it can be made smaller than its measure along x (0) or y (1).
  virtual bool CanShrink(int axis) const;

  /// A control takes the pointer; a solid widget only keeps it from what lies behind.
  virtual bool IsControl() const { return false; }
  virtual bool IsSolid() const { return IsControl(); }
  /// Whether a drag that began on it stays with it, rather than scrolling the list around it.
  virtual bool KeepsPointer() const { return false; }
  virtual bool Clips() const { return false; }
  virtual void OnPointer(const PointerEvent& /*event*/) {}
  /// The mouse wheel over it, in notches (positive towards the end of a list). False leaves it to the list around it.
  virtual bool OnWheel(float /*notches*/) { return false; }
  /// Keys and text, while it has the focus.
  virtual void OnKey(const InputEvent& /*event*/) {}

 protected:
  Canvas& GetCanvas() const { return *canvas_; }
  Engine& GetEngine() const;
  Rect Inner() const { return {rect.min + style.padBefore, rect.max - style.padAfter}; }
  /// Real seconds since it, or the first of its namesakes, appeared.
  float Age() const;
  void DrawChildren(DrawList& list) const;

  /// From here on it stays where it is in memory, and has a canvas.
  virtual void OnAttach() {}
  /// `namesake` is of the same class.
  virtual void Inherit(Widget& /*namesake*/) {}
  /// By default the children lie on top of one another.
  virtual Vec2 MeasureContent(Vec2 limit);
  virtual void ArrangeContent(const Rect& inner);
  virtual void OnUpdate() {}
  virtual void OnDraw(DrawList& list) const { DrawChildren(list); }

 private:
  Canvas* canvas_ = nullptr;
  Widget* parent_ = nullptr;
  float born_ = 0;
  std::vector<std::pair<Vec2, Vec2>> measures_;
};

/// Any number of widgets, as containers take them: one, a list built in a loop, or `{}` for none.
class Nodes {
 public:
  Nodes() = default;
  template <std::derived_from<Widget> T>
  Nodes(T&& widget) {
    if (widget.style.isVisible) widgets_.push_back(std::make_unique<T>(std::move(widget)));
  }

  Nodes& Add(Nodes more) {
    for (auto& widget : more.widgets_) widgets_.push_back(std::move(widget));
    return *this;
  }
  bool IsEmpty() const { return widgets_.empty(); }
  std::vector<std::unique_ptr<Widget>> Take() { return std::move(widgets_); }

  template <class... Parts>
  static Nodes Of(Parts&&... parts) {
    Nodes all;
    (all.Add(std::move(parts)), ...);
    return all;
  }

 private:
  std::vector<std::unique_ptr<Widget>> widgets_;
};

/// The settings that every widget has, for chaining in a declaration.
template <class Self>
class WidgetOf : public Widget {
 public:
  Self&& Named(std::string newName) { return Set(name, std::move(newName)); }
  Self&& Width(float width) { return Set(style.width, width); }
  Self&& Height(float height) { return Set(style.height, height); }
  Self&& Sized(float width, float height) { return Width(width).Height(height); }
  /// Takes the spare room along its row or column. Those that grow share it by `share`, whatever they hold.
  Self&& Grow(float share = 1) { return Set(style.grow, share); }
  Self&& Pad(float all) { return Pad(all, all); }
  Self&& Pad(float x, float y) { return Pad(x, y, x, y); }
  Self&& Pad(float left, float top, float right, float bottom) {
    style.padBefore = {left, top};
    return Set(style.padAfter, Vec2{right, bottom});
  }
  /// Keeps its own size and sits there, such as `kTopRight` of a stack or `kCentre` across a column.
  Self&& At(Vec2 anchor) { return Set(style.anchor, anchor); }
  /// Covers all of its stack, or all the height of its row.
  Self&& Fill() { return Set(style.fills, true); }
  /// Moves it from where the layout put it, as a badge is moved over a corner.
  Self&& Shift(float x, float y) { return Set(style.shift, Vec2{x, y}); }
  /// An invisible widget is left out of the tree, and takes no room.
  Self&& Visible(bool isVisible) { return Set(style.isVisible, isVisible); }
  Self&& Enabled(bool isEnabled) { return Set(style.isEnabled, isEnabled); }
  Self&& Inked(Color color) { return Set(style.ink, color); }
  /// See ui/Motions.h. Name the widget, or its motion starts again at each refresh.
  Self&& Animate(std::function<Pose(float)> motion) { return Set(style.motion, std::move(motion)); }

 protected:
  template <class Field, class Value>
  Self&& Set(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return static_cast<Self&&>(*this);
  }
};

}  // namespace dunmere::ui
