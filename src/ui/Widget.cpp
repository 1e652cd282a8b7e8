/*
 * Lays out, draws and searches a tree of widgets. `Attach` must come first, as `Age`, and so any
 * motion, reaches the clock through the canvas. `Measure` then finds sizes from the content up,
 * and the arranging methods set each `rect` from the top down, which `HitTest`, `VisibleRect` and
 * `Draw` go by.
 */
#include "ui/Widget.h"

#include "ui/Canvas.h"

namespace dunmere::ui {
namespace {

/// Badges and shadows reach a little beyond their widget.
constexpr float kOverhang = 60;

void Collect(Widget& widget, std::vector<Widget*>& all) {
  all.push_back(&widget);
  for (const auto& child : widget.children) Collect(*child, all);
}

}  // namespace

Engine& Widget::GetEngine() const { return canvas_->engine; }

float Widget::Age() const { return GetEngine().time.RealNow() - born_; }

Rect Widget::VisibleRect() const {
  Rect visible = rect;
  for (const Widget* outer = parent_; outer; outer = outer->parent_) {
    if (outer->Clips()) visible = visible.Intersection(outer->rect);
  }
  return visible;
}

std::vector<Widget*> Widget::Tree() {
  std::vector<Widget*> all;
  Collect(*this, all);
  return all;
}

void Widget::Attach(Canvas& canvas, Widget* parent) {
  canvas_ = &canvas;
  parent_ = parent;
  born_ = canvas.engine.time.RealNow();
  OnAttach();
  // Comes after `OnAttach`, so that children added there are attached too.
  for (const auto& child : children) child->Attach(canvas, this);
}

void Widget::Succeed(Widget& namesake) {
  born_ = namesake.born_;
  Inherit(namesake);
}

Vec2 Widget::Measure(Vec2 limit) {
  limit = {style.width.value_or(limit.x), style.height.value_or(limit.y)};
  if (style.width && style.height) return limit;
  // Rows and columns ask more than once, and so do those around them.
  for (const auto& [asked, size] : measures_) {
    // Sizes are kept as long as the widget, so a later change to its padding or children would go
    // unseen for the same limit.
    if (asked == limit) return size;
  }
  const Vec2 padding = style.padBefore + style.padAfter;
  // For a limit of 300 and 20 of padding on both sides, the content is offered 260; if it wants
  // 200, the widget measures 240.
  const Vec2 natural = MeasureContent(limit - padding) + padding;
  return measures_.emplace_back(limit, Vec2{style.width.value_or(natural.x), style.height.value_or(natural.y)}).second;
}

Vec2 Widget::MeasureContent(Vec2 limit) {
  Vec2 size;
  for (const auto& child : children) {
    const Vec2 own = child->Measure(limit);
    size = {std::max(size.x, own.x), std::max(size.y, own.y)};
  }
  return size;
}

void Widget::Arrange(const Rect& place) {
  rect = place.Moved(style.shift);
  ArrangeContent(Inner());
}

void Widget::ArrangeWithin(const Rect& room, std::optional<Vec2> anchor) {
  // The widget's own anchor wins, and `fills` without one drops the container's.
  if (style.anchor || style.fills) anchor = style.anchor;
  const Vec2 own = Measure(room.Size());
  const Vec2 size{anchor || style.width ? own.x : room.Width(), anchor || style.height ? own.y : room.Height()};
  // The anchor shares out the spare room: 100 wide in a room of 400, `kTopRight` puts it 300 from
  // the left.
  Arrange(Rect::FromSize(room.min + (room.Size() - size) * anchor.value_or(kCentre), size));
}

void Widget::ArrangeContent(const Rect& inner) {
  for (const auto& child : children) child->ArrangeWithin(inner, kCentre);
}

void Widget::Move(Vec2 by) {
  rect = rect.Moved(by);
  for (const auto& child : children) child->Move(by);
}

bool Widget::CanShrink(int axis) const {
  if (axis == 0 ? style.width : style.height) return false;
  return std::ranges::any_of(children, [&](const auto& child) { return child->CanShrink(axis); });
}

Widget* Widget::HitTest(Vec2 point) {
  if (Clips() && !rect.Contains(point)) return nullptr;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // A part of a control that is no control itself is passed over, so that the press reaches the
    // control around it.
    if (Widget* hit = (*child)->HitTest(point); hit && (hit->IsControl() || !IsControl())) return hit;
  }
  return IsSolid() && rect.Contains(point) ? this : nullptr;
}

void Widget::UpdateTree() {
  OnUpdate();
  for (const auto& child : children) child->UpdateTree();
}

void Widget::Draw(DrawList& list) const {
  if (!style.motion) return OnDraw(list);
  Pose pose = style.motion(Age());
  const Transform view = list.view;
  // A widget that only moves does so by whole pixels: one that drifts slowly changes the picture only as often as it
  // moves by one.
  if (pose.rotation == 0 && pose.scale == 1 && view.xAxis.y == 0 && view.yAxis.x == 0 && view.xAxis.x > 0 &&
      view.yAxis.y > 0) {
    // At a view scale of 2, an offset of 1.3 comes to 2.6 pixels, is rounded to 3 and goes back as
    // 1.5.
    pose.offset = {std::round(pose.offset.x * view.xAxis.x) / view.xAxis.x,
                   std::round(pose.offset.y * view.yAxis.y) / view.yAxis.y};
  }
  const Color tint = list.tint;
  // Read from the right: the centre goes to the origin, is scaled and turned there, and is then
  // put back with the offset.
  list.view = view * Transform::At(rect.Centre() + pose.offset, pose.rotation, {pose.scale, pose.scale}) *
              Transform::At(-rect.Centre());
  list.tint = tint.Faded(pose.opacity);
  if (pose.opacity > 0) OnDraw(list);
  list.view = view;
  list.tint = tint;
}

void Widget::DrawChildren(DrawList& list) const {
  for (const auto& child : children) {
    const Rect reach = child->rect.Grown(kOverhang);
    // Two corners bound the child only in a view that is not turned, so in a turned one it is
    // drawn regardless. So is a child with a motion, as its pose may bring it into view.
    const bool isInView = list.view.xAxis.y != 0 || list.clip.Overlaps({list.view * reach.min, list.view * reach.max});
    if (isInView || child->style.motion) child->Draw(list);
  }
}

std::string Widget::Text() const {
  std::string text;
  for (const auto& child : children) {
    // Empty parts add no space: "Gold", "" and "50" give "Gold 50".
    if (const std::string part = child->Text(); !part.empty()) text += (text.empty() ? "" : " ") + part;
  }
  return text;
}

}  // namespace dunmere::ui
