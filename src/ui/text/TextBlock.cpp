/*
 * Measures, breaks and draws a text. The constructor does all the fitting: it swaps missing
 * glyphs, breaks lines at ever smaller sizes, and truncates only if the smallest size still fails.
 * Drawing then reuses the stored lines, size and letters, so lines hold index ranges into the
 * letters and must be rebuilt whenever the font size changes.
 */
#include "ui/text/TextBlock.h"

#include "core/Text.h"

namespace dunmere::ui {
namespace {

/// So that a text still fits the box that was made to its own measure.
constexpr float kSlack = 0.05f;
constexpr float kShrinkStep = 0.95f;
constexpr float kOutlineShare = 0.085f;
constexpr char32_t kEllipsis = U'…';

}  // namespace

TextBlock::TextBlock(Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 limit)
    : fonts_(&fonts), style_(style), letters_(ParseRichText(markup)) {
  // Done before any measuring, since the replacement has a width of its own.
  for (Letter& letter : letters_) {
    if (letter.character == U'\n' || fonts.Has(letter.character)) continue;
    lacksGlyphs_ = true;
    letter.character = fonts.Has(kReplacementMark) ? kReplacementMark : U'?';
  }

  limit += {kSlack, kSlack};
  while ((isCut_ = !BreakLines(limit)) && style_.size > style_.minSize) {
    // The lower bound makes the loop end: from 20 with a minimum of 18 it tries 19, 18.05 and 18.
    style_.size = std::max(style_.minSize, style_.size * kShrinkStep);
  }
  if (isCut_) Truncate(limit);
  // `lines_` is never empty here, as breaking adds a last line even for an empty text and
  // truncating keeps at least one.
  size_ = {std::ranges::max(lines_, {}, &Line::width).width, Count(lines_) * style_.size * Fonts::kLineHeight};
}

float TextBlock::Advance(int letter) const {
  return fonts_->Advance(letters_[letter].character, style_.weight) * style_.size;
}

float TextBlock::Width(int begin, int end) const {
  float width = 0;
  for (int i = begin; i < end; ++i) width += Advance(i);
  return width;
}

// Fills `lines_` at the current size and tells whether the text fits without breaking a word. It
// starts afresh on each call, so it can be repeated after shrinking.
bool TextBlock::BreakLines(Vec2 limit) {
  lines_.clear();
  bool fits = true;
  int begin = 0;
  int lastBreak = -1;
  float width = 0;
  const auto endLine = [&](int end, int next) {
    lines_.push_back({begin, end, Width(begin, end)});
    begin = next;
    lastBreak = -1;
  };
  for (int i = 0; i < Count(letters_); ++i) {
    const char32_t character = letters_[i].character;
    if (character == U'\n') {
      endLine(i, i + 1);
      width = 0;
      continue;
    }
    width += Advance(i);
    // A space may hang over the edge, as it is not drawn. Requiring a letter before this one keeps
    // a very narrow limit from producing empty lines.
    if (style_.wraps && width > limit.x && character != U' ' && i > begin) {
      fits &= lastBreak >= 0;
      const int next = lastBreak >= 0 ? lastBreak + 1 : i;
      // A space at the break belongs to neither line, but a hyphen stays. If the "d" of "ab cd"
      // overflows, the line is letters 0 to 2 and the next begins at 3, with "cd" measured anew.
      endLine(letters_[next - 1].character == U' ' ? next - 1 : next, next);
      width = Width(begin, i + 1);
    }
    // A hyphen after a space or at the start of a line is no break, so "-5" stays whole.
    if (character == U' ' || (character == U'-' && i > begin && letters_[i - 1].character != U' ')) lastBreak = i;
  }
  endLine(Count(letters_), 0);

  if (!style_.wraps) fits &= std::ranges::max(lines_, {}, &Line::width).width <= limit.x;
  return fits && Count(lines_) * style_.size * Fonts::kLineHeight <= limit.y;
}

void TextBlock::Truncate(Vec2 limit) {
  const int room = std::max(1, TruncateToInt(limit.y / (style_.size * Fonts::kLineHeight)));
  const bool dropsLines = Count(lines_) > room;
  if (dropsLines) lines_.resize(room);
  for (Line& line : lines_) {
    const bool isLast = dropsLines && &line == &lines_.back();
    // Once lines are dropped, the last one left gets an ellipsis even if it is narrow enough, to
    // show that more followed.
    if (line.begin == line.end || (line.width <= limit.x && !isLast)) continue;
    for (; line.end > line.begin; --line.end) {
      // The ellipsis overwrites the last letter kept and moves back one letter at a time until the
      // line fits; letters behind it fall outside the line.
      letters_[line.end - 1].character = kEllipsis;
      line.width = Width(line.begin, line.end);
      if (line.width <= limit.x) break;
    }
  }
}

void TextBlock::Draw(DrawList& list, const Transform& place, Color color, int order) const {
  if (style_.isOutlined) {
    const float pixelSize = style_.size * (list.view * place).xAxis.Length();
    // The outline goes beneath the letters, so it is drawn first. It is in whole pixels, at least
    // one: at 40 pixels, 3.4 rounds to 3.
    DrawLetters(list, place, kInk.Faded(color.a), std::max(1, RoundToInt(pixelSize * kOutlineShare)), order);
  }
  DrawLetters(list, place, color, 0, order);
}

void TextBlock::DrawLetters(DrawList& list, const Transform& place, Color color, int outline, int order) const {
  const Transform view = list.view;
  const Transform toPixels = view * place;
  const float zoom = toPixels.xAxis.Length();
  const int pixelSize = RoundToInt(style_.size * zoom);
  // Also keeps a zoom of zero from reaching the divisions below.
  if (pixelSize < 1) return;

  // Letters are drawn pixel for pixel, from whole pixels where they stand upright.
  list.view = {toPixels.xAxis / zoom, toPixels.yAxis / zoom, {}};
  Vec2 pen{0, style_.size * Fonts::kBaseline};
  for (const Line& line : lines_) {
    // With a block 200 wide, a line of 120 and an align of 0.5, the pen starts at 40.
    pen.x = (size_.x - line.width) * style_.align;
    // The pen moves in the loop header, so that skipped spaces still take their width.
    for (int i = line.begin; i < line.end; pen.x += Advance(i++)) {
      if (letters_[i].character == U' ') continue;
      const Fonts::Glyph& glyph = fonts_->Render(letters_[i].character, style_.weight, pixelSize, outline);
      const Vec2 at = toPixels * pen;
      // Rounding slanted text would knock its letters off their common baseline.
      list.view.origin = toPixels.xAxis.y == 0 ? Vec2{std::round(at.x), std::round(at.y)} : at;
      const Color ink = outline == 0 && letters_[i].color ? letters_[i].color->Faded(color.a) : color;
      const auto corner = [&](Vec2 share) {
        const Vec2 along = glyph.source.Size() * share;
        return Corner{glyph.offset + along, ink, glyph.source.min + along};
      };
      list.AddQuad(glyph.page, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, order);
    }
    pen.y += style_.size * Fonts::kLineHeight;
  }
  list.view = view;
}

}  // namespace dunmere::ui
