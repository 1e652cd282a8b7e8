/*
 * Collects the paper, captions and pictures of a sheet in one DrawList in pixels, which Save
 * captures and writes as a PNG.
 */
#include "Sheet.h"

namespace dunmere {
namespace {

constexpr int kCaptionSize = 14;
constexpr float kCaptionHeight = 18;
constexpr float kCaptionBaseline = 4;
constexpr Color kPaper = Color::Hex(0xb9bfae);
constexpr Color kInk = Color::Hex(0x231f20);

}  // namespace

Sheet::Sheet(Fonts& fonts, int cells, int columns, Vec2 cellSize)
    : fonts_(fonts),
      columns_(columns),
      cellSize_(cellSize),
      size_(cellSize * Vec2{static_cast<float>(columns), std::ceil(static_cast<float>(cells) / columns)}),
      list_(size_) {
  list_.AddRect({{}, size_}, kPaper, -1);
}

Rect Sheet::NextCell(std::string_view caption) {
  // In a sheet of 10 columns, the cell numbered 23 from zero is in row 2, column 3.
  const auto [row, column] = std::div(filled_++, columns_);
  const Rect cell = Rect::FromSize(cellSize_ * Vec2{static_cast<float>(column), static_cast<float>(row)}, cellSize_);
  Write(caption, {cell.Centre().x, cell.max.y - kCaptionBaseline});
  return {cell.min, cell.max - Vec2{0, kCaptionHeight}};
}

void Sheet::Write(std::string_view caption, Vec2 baselineMiddle) {
  const auto advance = [&](char letter) { return fonts_.Advance(letter, Weight::Regular) * kCaptionSize; };
  Vec2 pen = baselineMiddle;
  // Going back half of each letter's advance centres the caption on the given point.
  for (const char letter : caption) pen.x -= advance(letter) / 2;
  for (const char letter : caption) {
    const Fonts::Glyph& glyph = fonts_.Render(letter, Weight::Regular, kCaptionSize, 0);
    const Sprite sprite{
        .page = glyph.page, .source = glyph.source, .quad = {{0, -glyph.source.Height()}, {glyph.source.Width(), 0}}};
    // Only the drawn position is rounded to whole pixels; the pen keeps its fraction, so rounding
    // errors don't add up along the caption.
    list_.Add(sprite, Transform::At(Vec2{std::round(pen.x), pen.y} + glyph.offset, 0, {1, -1}), kInk);
    pen.x += advance(letter);
  }
}

void Sheet::Save(Screen& screen, const std::filesystem::path& file) const {
  OrFatal(screen.Capture(list_, size_).SavePng(file));
}

Transform Fitted(const Rect& shown, const Rect& cell) {
  // The smaller ratio makes both sides fit: 2 by 1 units in 100 by 100 pixels give a zoom of 50.
  const float zoom = std::min(cell.Width() / shown.Width(), cell.Height() / shown.Height());
  // Moves the middle of `shown` to the origin, then scales it and moves it to the cell's middle.
  // The minus turns y over, since it points up in the world and down on the sheet.
  return Transform::At(cell.Centre(), 0, {zoom, -zoom}) * Transform::At(-shown.Centre());
}

}  // namespace dunmere
