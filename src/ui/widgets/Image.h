#pragma once

#include "ui/Widget.h"

namespace dunmere::ui {

/// Takes `content`, in world units with y up, into `frame` on the canvas: as large as fits, and centred.
Transform FitInto(const Rect& content, const Rect& frame);

/// A picture, as large as fits its box. The white glyphs of the atlas "ui" take the ink of their surroundings.
class Image : public WidgetOf<Image> {
 public:
  /// An empty name shows nothing.
  Image(std::string picture, float width, float height) : picture_(std::move(picture)) { Sized(width, height); }
  Image(std::string picture, float size) : Image(std::move(picture), size, size) {}
  /// Takes the size that it is given: a ground that fills or grows.
  explicit Image(std::string picture) : picture_(std::move(picture)) {}

  Image&& Tint(Color color) { return Set(tint_, color); }
  /// Fits what is drawn rather than the artist's frame: for heads and other parts of a figure.
  Image&& Trimmed() { return Set(isTrimmed_, true); }
  /// Fills its box to the edges, whatever its own shape: for frames and grounds.
  Image&& Stretched() { return Set(isStretched_, true); }

 protected:
  void OnAttach() override;
  void OnDraw(DrawList& list) const override;

 private:
  std::string picture_;
  const Sprite* sprite_ = nullptr;
  std::optional<Color> tint_;
  bool isTrimmed_ = false;
  bool isStretched_ = false;
};

/// Draws whatever no other widget does: a living figure, a wheel, a map. Give it a size, or let it grow or fill.
class Painting : public WidgetOf<Painting> {
 public:
  using Painter = std::function<void(DrawList&, const Rect&)>;
  using PointerHandler = std::function<void(const PointerEvent&, const Rect&)>;

  /// `paint` is not called on every frame, or at all when there is no window: it must change nothing.
  explicit Painting(Painter paint) : paint_(std::move(paint)) {}

  /// Makes it a control, which keeps the pointer from press to release.
  Painting&& Touched(PointerHandler handler) { return Set(onPointer_, std::move(handler)); }
  /// Takes the mouse wheel over it, as a knob does.
  Painting&& Wheeled(std::function<void(float notches)> handler) { return Set(onWheel_, std::move(handler)); }
  Painting&& Clipped() { return Set(clips_, true); }

  bool IsControl() const override { return onPointer_ != nullptr; }
  bool KeepsPointer() const override { return true; }
  void OnPointer(const PointerEvent& event) override { onPointer_(event, Inner()); }
  bool OnWheel(float notches) override;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  Painter paint_;
  PointerHandler onPointer_;
  std::function<void(float)> onWheel_;
  bool clips_ = false;
};

}  // namespace dunmere::ui
