/*
 * Lays out the loading screen from `progress` and `head`. The loading scene changes these two
 * fields and calls `Refresh` after each change to show them.
 */
#include "shell/LoadingPanel.h"

#include "engine/draw/Shapes.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

void PaintNight(DrawList& list, const Rect& frame) {
  list.AddGradient(frame, Color::Hex(0x0d1222), Color::Hex(0x27304e));
}

// Takes a square frame. At 360 the radius is 180 and the rim's measure 108, fading from 0.22 to
// nothing as a glow around the disc.
void PaintMoon(DrawList& list, const Rect& frame) {
  constexpr Color kMoon = Color::Hex(0xe4e2cf);
  const float radius = frame.Width() / 2;
  AddRoundedRim(list, frame, radius, radius * 0.6f, kMoon.Faded(0.22f), kMoon.Faded(0));
  AddCircle(list, frame.Centre(), radius, kMoon);
}

}  // namespace

// The moon comes first in its stack, to lie behind the head. The bar's full length is `kDone`, so
// a progress of 45 fills 45 hundredths of it and reads "45 %".
ui::Nodes LoadingPanel::Layout() {
  return ui::Nodes::Of(ui::Painting(PaintNight).Fill(),
                       ui::Column(ui::Stack(ui::Painting(PaintMoon).Sized(360, 360),
                                            ui::Image(head, 240).Trimmed().Named("head").Animate(ui::Bob))
                                      .Pad(0, 40),
                                  ui::Label("percents", std::to_string(progress) + " %").Size(72).Outlined(),
                                  ui::Bar("", static_cast<float>(progress), kDone).Colored(ui::kAmber).Width(560),
                                  ui::UpperCaption("menuloading").Outlined())
                           .Align(ui::kCentre));
}

}  // namespace dunmere
