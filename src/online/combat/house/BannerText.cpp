#include "online/combat/house/BannerText.h"

#include "core/Text.h"

namespace dunmere {
namespace {

/// From the middle of a capital down to the baseline, as a share of the text size.
constexpr float kHalfCapHeight = 0.35f;

}  // namespace

void DrawBannerText(DrawList& list, Fonts& fonts, std::string_view text, const Rect& box, Color color, int order) {
  const std::u32string letters = DecodeUtf8(text);
  float width = 0;
  for (const char32_t letter : letters) width += fonts.Advance(letter, Weight::Bold);
  if (width <= 0) return;

  const float size = std::min(box.Height(), box.Width() / width);
  const int pixelSize = std::max(1, RoundToInt(size * list.view.xAxis.Length()));
  const Vec2 pixel = Vec2{1, -1} * (size / static_cast<float>(pixelSize));
  Vec2 pen = box.Centre() - Vec2{width / 2, kHalfCapHeight} * size;
  for (const char32_t letter : letters) {
    const Fonts::Glyph& glyph = fonts.Render(letter, Weight::Bold, pixelSize, 0);
    const auto corner = [&](Vec2 share) {
      const Vec2 inGlyph = glyph.source.Size() * share;
      return Corner{pen + (glyph.offset + inGlyph) * pixel, color, glyph.source.min + inGlyph};
    };
    if (glyph.page) list.AddQuad(glyph.page, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, order);
    pen.x += fonts.Advance(letter, Weight::Bold) * size;
  }
}

}  // namespace dunmere
