/*
 * Implements a push button whose face sinks onto its base, and builds icon buttons, toggles, tab
 * rows and badges around it. Pointer events set the pressed state, OnUpdate eases the depth
 * towards it, and drawing only reads the result. A release over the visible part of an enabled
 * button leads to Click, which runs the action last.
 */
#include "ui/widgets/Button.h"

#include "engine/draw/Shapes.h"
#include "ui/Canvas.h"
#include "ui/Motions.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

namespace dunmere::ui {
namespace {

/// How far the face stands above its base, and so how far it sinks.
constexpr float kLip = 7;
constexpr float kCaptionSize = 36;
constexpr float kIconSize = 52;

// Weighs the channels into one grey, then goes 45% of the way to a fixed tone, so disabled faces
// look alike whatever their hue. Pure red, for example, starts from a grey of 0.3.
Color Greyed(Color color) {
  const float grey = 0.3f * color.r + 0.5f * color.g + 0.2f * color.b;
  return Lerp(Color{grey, grey, grey, 1}, Color::Hex(0x8d877a), 0.45f);
}

}  // namespace

Button::Button(std::string name, std::string code, Action action)
    : Button(std::move(name), Nodes(), std::move(action)) {
  // Only stored here: OnAttach builds the row, because Icon may still be called after
  // construction.
  code_ = std::move(code);
  // The extra kLip keeps the content on the raised face, clear of the base under it.
  Pad(28, 8, 28, 8 + kLip);
}

Button::Button(std::string name, Nodes content, Action action) : action_(std::move(action)) {
  children = content.Take();
  Named(std::move(name)).Inked(kLightPaper).Pad(kGap, 12, kGap, 12 + kLip);
}

// Drops the ink and padding that the constructor set. Without a face, OnDraw skips DrawFace and
// the least height falls to kSmallestControl.
Button&& Button::Plain() {
  style.ink.reset();
  return Set(face_, std::nullopt).Pad(0);
}

void Button::OnAttach() {
  if (code_.empty()) return;
  children = Nodes(Row(Image(icon_, kIconSize).Visible(!icon_.empty()),
                       UpperCaption(code_).Size(kCaptionSize).Bold().Centred().OneLine())
                       .Gap(12)
                       .Centred())
                 .Take();
}

// Carries the press over from the widget this one replaces, so a rebuild does not make the face
// jump. The cast is unchecked: the namesake must be a Button.
void Button::Inherit(Widget& namesake) {
  const auto& before = static_cast<Button&>(namesake);
  isDown_ = before.isDown_;
  depth_ = before.depth_;
}

Vec2 Button::MeasureContent(Vec2 limit) {
  const Vec2 size = Widget::MeasureContent(limit);
  // Padding is taken off because this method measures the content alone. The least height gives
  // way to a tighter limit below, the least width does not.
  const Vec2 least = Vec2{kControlHeight, face_ ? kControlHeight : kSmallestControl} - style.padBefore - style.padAfter;
  return {std::max(size.x, least.x), std::max(size.y, std::min(least.y, limit.y))};
}

void Button::ArrangeContent(const Rect& inner) {
  for (const auto& child : children) child->ArrangeWithin(inner, std::nullopt);
}

void Button::OnPointer(const PointerEvent& event) {
  using enum PointerEvent::Phase;
  const bool isOver = VisibleRect().Contains(event.position);
  // A plain button comes up when the pointer slides off it; one with a hold handler stays down
  // until the pointer is let go.
  isDown_ = event.phase == Down || (event.phase == Move && (isOver || onHold_));
  // Sinks at once rather than easing, so even a very short tap shows.
  if (event.phase == Down) depth_ = 1;
  if (onHold_ && event.phase != Move) {
    GetCanvas().RefreshAll();
    onHold_(event.phase == Down);
  }
  if (event.phase == Up && isOver && IsEnabled()) Click();
}

void Button::Click() {
  if (!sound_.empty()) GetEngine().audio.PlayOneShot(sound_);
  GetCanvas().NoteClick(name);
  GetCanvas().RefreshAll();
  // The local copy keeps the callable alive while it runs, even if the action destroys this
  // button.
  if (const Action action = action_) action();
}

// Rising takes three updates: 1, 0.66, 0.32, 0.
void Button::OnUpdate() { depth_ = MoveTowards(depth_, isDown_ ? 1 : 0, 0.34f); }

void Button::OnDraw(DrawList& list) const {
  const Transform view = list.view;
  const Color tint = list.tint;
  // At most 5 of the 7, so a strip of the base stays visible when fully pressed.
  const float sink = depth_ * (kLip - 2);
  // Drawn before the view is shifted, since DrawFace applies the sink itself.
  if (face_) DrawFace(list, sink);
  list.view = view * Transform::At({0, sink});
  if (!IsEnabled()) list.tint = tint.Faded(0.5f);
  DrawChildren(list);
  list.view = view;
  list.tint = tint;
}

void Button::DrawFace(DrawList& list, float sink) const {
  const bool isLit = IsEnabled() && GetCanvas().IsHovered(*this);
  const Color face = IsEnabled() ? Lerp(*face_, kWhite, isLit ? 0.1f : 0) : Greyed(*face_);
  // Only the upper edge moves down; the lower one stays, so the button gets shorter as it is
  // pressed.
  const Rect body{rect.min + Vec2{0, sink}, rect.max};
  const Rect side = body.Grown(-kOutline + 0.5f);
  // The side shows below the top by kLip - sink: 7 at rest, 2 when pressed.
  const Rect top{side.min, side.max - Vec2{0, kLip - sink}};
  AddRoundedRect(list, body, kCorner + 2, kInk);
  AddRoundedRect(list, side, kCorner - 2, face.Shaded(0.62f));
  AddRoundedRect(list, top, kCorner - 2, Lerp(face, kWhite, 0.1f), face.Shaded(0.95f));
  AddRoundedRect(list, {top.min + Vec2{10, 4}, {top.max.x - 10, top.min.y + 8}}, 2, kWhite.Faded(0.28f));
}

Button IconButton(std::string name, std::string picture, Action action, float size) {
  // Worked out before the picture's name is moved away. At size 100, a "ui/" glyph is 58 wide and
  // other pictures 72.
  const float share = picture.starts_with("ui/") ? 0.58f : 0.72f;
  return Button(std::move(name), Image(std::move(picture), size * share), std::move(action))
      .Sized(size, size)
      .Pad(0, 0, 0, kLip);
}

Box TickBox(bool isOn) {
  return Stack(Image("ui/check", 44).Tint(kMoss.Shaded(0.8f)).Visible(isOn)).On(Surface::Card).Pad(0).Sized(60, 60);
}

// Keeps no state that changes: it reports the opposite of the `isOn` it was built with, and the
// tick follows only when the toggle is built again.
Button Toggle(std::string name, std::string code, bool isOn, std::function<void(bool)> onChange) {
  return Button(std::move(name), Row(TickBox(isOn), Caption(std::move(code))), [isOn, onChange] { onChange(!isOn); })
      .Plain();
}

// Pressing the selected toggle calls `onChoose` as well. An index outside the list, such as -1,
// lights none.
Box ToggleGroup(const std::vector<Tab>& tabs, int selected, const std::function<void(int)>& onChoose) {
  Nodes toggles;
  for (int i = 0; i < Count(tabs); ++i) {
    Button toggle = Button(tabs[i].name, tabs[i].code, [onChoose, i] { onChoose(i); }).Icon(tabs[i].icon).Grow();
    toggles.Add(i == selected ? toggle.Face(kSlate, kWhite) : toggle.Face(kDarkPaper, kInk));
  }
  return Row(toggles).Gap(8);
}

Box Badged(Nodes content, std::string name, std::string text, std::string counterName) {
  const auto disc = [](DrawList& list, const Rect& rect) {
    AddRoundedRect(list, rect, rect.Height() / 2, kInk);
    AddRoundedRect(list, rect.Grown(-3), rect.Height() / 2, Color::Hex(0xe0563a), kRust);
  };
  const bool isShown = !text.empty();
  // "7" gets 46, which with the height of 46 makes a circle; "99+" gets 68, a pill.
  const float width = text.size() > 2 ? 68 : 46;
  Box badge =
      Stack(Painting(disc).Fill(), Label(std::move(counterName), std::move(text)).Size(kSmallText).Bold().OneLine());
  badge.Named(std::move(name)).Inked(kWhite).Sized(width, 46).At(kTopRight).Shift(10, -10).Animate(PopIn);
  return Stack(content, badge.Visible(isShown)).Stretch();
}

}  // namespace dunmere::ui
