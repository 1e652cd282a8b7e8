/*
 * Lays the line out once at the style's own size, then scales the drawing by whichever of the
 * box's height and width leaves less room.
 */
#include "online/combat/house/BannerText.h"

#include "core/Text.h"
#include "ui/text/TextBlock.h"

namespace dunmere {

void DrawBannerText(DrawList& list, Fonts& fonts, std::string_view text, const Rect& box, Color color, int order) {
  const ui::TextStyle style{.weight = Weight::Bold, .wraps = false};
  const ui::TextBlock block(fonts, Literal(text), style);
  // A block without width would be a division by zero below.
  if (block.Size().x <= 0) return;
  const float zoom = std::min(box.Height() / style.size, box.Width() / block.Size().x);
  block.Draw(list, Transform::At(box.Centre(), 0, {zoom, -zoom}) * Transform::At(-block.Size() / 2), color, order);
}

}  // namespace dunmere
