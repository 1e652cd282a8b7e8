#pragma once

#include "ui/Widget.h"
#include "ui/text/DescriptionLoader.h"
#include "ui/text/TextBlock.h"

namespace dunmere::ui {

/// A rich text that wraps, and shrinks when it must. Pass whatever a player typed through `Literal` first.
class Label : public WidgetOf<Label> {
 public:
  explicit Label(std::string markup) : markup_(std::move(markup)) {}
  Label(std::string name, std::string markup) : Label(std::move(markup)) { Named(std::move(name)); }
  explicit Label(DescriptionLoader loader) : loader_(std::move(loader)) {}

  Label&& Size(float size) { return Set(textStyle_.size, size); }
  Label&& Bold() { return Set(textStyle_.weight, Weight::Bold); }
  Label&& Heading() { return Size(kHeadingText).Bold(); }
  /// Small and pale: a hint, or a line on why a list is empty.
  Label&& Note() { return Size(kSmallText + 2).Inked(kFadedInk); }
  Label&& Centred() { return Set(textStyle_.align, 0.5f); }
  Label&& Right() { return Set(textStyle_.align, 1.f); }
  /// Shrinks in place of wrapping.
  Label&& OneLine() { return Set(textStyle_.wraps, false); }
  /// Light with a dark edge, to be read over the world.
  Label&& Outlined() { return Set(textStyle_.isOutlined, true).Bold().Inked(kLightPaper); }
  /// Holds what a player typed, so an ellipsis or a foreign letter in it is no fault.
  Label&& Typed() { return Set(isTyped_, true); }
  /// Reads its text every frame, for a countdown. It keeps the room it was laid out with, so give it enough.
  Label&& Live(std::function<std::string()> read) { return Set(read_, std::move(read)); }

  std::string Text() const override { return markup_; }
  bool CanShrink(int axis) const override { return axis == 0 && !style.width; }
  /// Where the letters are.
  Rect InkRect() const;
  bool IsCut() const { return block_->IsCut() && !isTyped_; }
  bool LacksGlyphs() const { return block_->LacksGlyphs() && !isTyped_; }

 protected:
  void OnAttach() override;
  Vec2 MeasureContent(Vec2 limit) override;
  void ArrangeContent(const Rect& inner) override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  std::string markup_;
  std::optional<DescriptionLoader> loader_;
  std::function<std::string()> read_;
  TextStyle textStyle_;
  bool isTyped_ = false;
  std::optional<TextBlock> block_;
};

/// The text of a code.
inline Label Caption(std::string code) { return Label(DescriptionLoader{std::move(code)}); }
inline Label UpperCaption(std::string code) { return Label(DescriptionLoader{std::move(code), true}); }

/// A bold number on one line.
inline Label Number(std::string name, int value) {
  return Label(std::move(name), std::to_string(value)).Bold().OneLine();
}

}  // namespace dunmere::ui
