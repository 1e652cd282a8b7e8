/*
 * Paints the background of a box in one of a few fixed looks, each built from layers whose order
 * matters, since later ones cover earlier ones. `DrawSurface` picks the look and its default
 * colour; a given colour replaces that base, and the shades are derived from it. `Box::IsOpaque`
 * has to agree with what is painted here.
 */
#include "engine/draw/Shapes.h"
#include "ui/widgets/Box.h"

namespace dunmere::ui {
namespace {

constexpr float kSheetCorner = 20;

void DrawSheet(DrawList& list, const Rect& rect, Color paper) {
  // The shadow goes first, 10 lower than the sheet, so that the paper covers its inner part.
  AddRoundedRim(list, rect.Moved({0, 10}).Grown(-10), kSheetCorner, 50, kBlack.Faded(0.55f), kBlack.Faded(0));
  AddRoundedRect(list, rect, kSheetCorner, paper.Shaded(1.02f), paper.Shaded(0.96f));
  // Browned towards its edges, like paper that has been handled.
  const Color stain = Color::Hex(0x8a6a34);
  AddRoundedRim(list, rect.Grown(-26), 2, 24, stain.Faded(0), stain.Faded(0.16f));
  AddRoundedRim(list, rect.Grown(-1), kSheetCorner - 1, kOutline + 2, kInk, kInk);
}

void DrawHeader(DrawList& list, const Rect& rect, Color steel) {
  const Color low = steel.Shaded(0.86f);
  AddRoundedRect(list, rect, kSheetCorner - 2, steel.Shaded(1.22f), low);
  // Squares off the rounded bottom corners, so the header meets what lies below in a straight
  // line.
  list.AddGradient({{rect.min.x, rect.max.y - kSheetCorner}, rect.max}, steel.Shaded(0.93f), low);
  list.AddRect({{rect.min.x, rect.max.y - kOutline}, rect.max}, kInk);
  // Falls outside `rect`, on the 14 pixels below the header.
  list.AddGradient({{rect.min.x, rect.max.y}, rect.max + Vec2{0, 14}}, kBlack.Faded(0.22f), kBlack.Faded(0));
  for (const float y : {rect.min.y + 24, rect.max.y - 26}) {
    AddCircle(list, {rect.min.x + 24, y}, 7, kInk);
    AddCircle(list, {rect.min.x + 24, y - 1}, 4.5f, steel.Shaded(2.1f));
  }
}

void DrawPlate(DrawList& list, const Rect& rect, Color top, Color bottom, Color edge, float edgeWidth) {
  // One pixel smaller than the rim's outer edge, so the fill doesn't show around it.
  AddRoundedRect(list, rect.Grown(-1), kCorner, top, bottom);
  AddRoundedRim(list, rect.Grown(-edgeWidth), kCorner - edgeWidth, edgeWidth, edge, edge);
}

}  // namespace

void DrawSurface(DrawList& list, Surface surface, const Rect& rect, std::optional<Color> color) {
  switch (surface) {
    case Surface::None: return;
    case Surface::Sheet: return DrawSheet(list, rect, color.value_or(kPaper));
    case Surface::Header: return DrawHeader(list, rect, color.value_or(kSteel));
    case Surface::Well: {
      const Color paper = color.value_or(kDarkPaper);
      return DrawPlate(list, rect, paper.Shaded(0.94f), paper, kInk.Faded(0.55f), 2.5f);
    }
    case Surface::Card: {
      const Color paper = color.value_or(kLightPaper);
      AddRoundedRect(list, rect.Moved({0, 4}), kCorner, kInk.Faded(0.2f));
      return DrawPlate(list, rect, paper, paper.Shaded(0.96f), kInk, 3);
    }
    case Surface::Steel: {
      const Color steel = color.value_or(kSteel);
      return DrawPlate(list, rect, steel.Shaded(1.1f), steel.Shaded(0.85f), kInk, kOutline);
    }
    case Surface::Pill: return AddRoundedRect(list, rect, 32, color.value_or(Color::Hex(0x17171b, 0.72f)));
  }
}

bool Box::IsOpaque() const {
  // A pill never counts as opaque, whatever its colour, as its default is see-through. The other
  // defaults are taken as solid, so just a given colour has its alpha checked.
  return surface_ != Surface::None && surface_ != Surface::Pill && (!surfaceColor_ || surfaceColor_->a >= 1);
}

}  // namespace dunmere::ui
