/*
 * Loads, measures and draws a text block; a live text is laid out again only when it changes.
 */
#include "ui/widgets/Label.h"

#include "engine/Engine.h"

namespace dunmere::ui {

void Label::OnAttach() {
  if (loader_) markup_ = loader_->Init();
  // A live reader has the last word over a loader.
  if (read_) markup_ = read_();
}

Vec2 Label::MeasureContent(Vec2 limit) {
  Vec2 size = TextBlock(GetEngine().fonts, markup_, textStyle_, {limit.x, kUnlimited}).Size();
  // A line that shrank keeps its height, so that its neighbours do not move.
  size.y = std::max(size.y, textStyle_.size * Fonts::kLineHeight);
  return {size.x, std::min(size.y, std::max(limit.y, 0.f))};
}

// Creates the block that InkRect and OnDraw dereference, so arranging must come before either.
void Label::ArrangeContent(const Rect& inner) { block_.emplace(GetEngine().fonts, markup_, textStyle_, inner.Size()); }

void Label::OnUpdate() {
  if (!read_) return;
  if (std::string text = read_(); text != markup_) {
    markup_ = std::move(text);
    ArrangeContent(Inner());
  }
}

Rect Label::InkRect() const {
  const Rect inner = Inner();
  // Spare width is shared out by the alignment: with 100 to spare, 0.5 starts the text 50 in.
  return Rect::FromSize(inner.min + (inner.Size() - block_->Size()) * Vec2{textStyle_.align, 0.5f}, block_->Size());
}

void Label::OnDraw(DrawList& list) const { block_->Draw(list, Transform::At(InkRect().min), Ink()); }

}  // namespace dunmere::ui
