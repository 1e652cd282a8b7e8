#include "online/cards/TableArt.h"

#include <cmath>

#include "cards/Match.h"
#include "core/Math.h"
#include "engine/draw/Shapes.h"
#include "online/cards/CardArt.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kFelt = Color::Hex(0x35573a);

/// The share of a chip's fall that it shakes in its place first.
constexpr float kChipShake = 0.25f;

float OutQuint(float t) { return 1 - std::pow(1 - Clamp01(t), 5.f); }

/// A lost chip: it trembles where it lies, then hops aside and drops off the table, spinning as it goes.
Pose FallingChip(float fall) {
  if (fall < kChipShake) {
    const float shake = 5 * std::sin(fall * 20 * 2 * kPi / kChipShake) * (1 - fall / kChipShake);
    return Pose{.offset = {shake, -std::abs(shake) / 2}};
  }
  // Knocked aside, it hops and drops off the edge of the table.
  const float t = (fall - kChipShake) / (1 - kChipShake);
  return Pose{.offset = {140 * OutQuint(t), 1200 * t * t - 400 * t},
              .rotation = -540 * t,
              .opacity = 1 - Clamp01((t - 0.75f) / 0.25f)};
}

/// The felt and the lamp's pool of light on it.
void DrawFelt(DrawList& list, const Rect& rect, float shake, Vec2 jitter) {
  const Vec2 offset = jitter * shake * 100;
  const Rect felt = rect.Grown(-24).Moved(offset);
  // The shadow that the rim casts on the wood around it.
  AddRoundedRim(list, felt.Grown(22), 48, 16, kInk.Faded(0.45f), kInk.Faded(0));
  AddRoundedRect(list, felt, 36, kFelt.Shaded(1.1f), kFelt.Shaded(0.7f));
  AddCircle(list, felt.Centre(), felt.Height() * 0.42f, kLightPaper.Faded(0.05f));
  AddCircle(list, felt.Centre(), felt.Height() * 0.28f, kLightPaper.Faded(0.05f));
  // The line down the middle that parts the two sides.
  const float y = felt.Centre().y;
  AddLine(list, {felt.min.x + 60, y}, {felt.max.x - 60, y}, 4, kLightPaper.Faded(0.18f));
}

}  // namespace

Nodes Table(float shake, Vec2 jitter) {
  // The wood is drawn a little larger than the panel, so that it reaches the screen's edges past the panel's margin.
  Nodes table = Image("cardview/wood").Stretched().Fill().Animate([](float) { return Pose{.scale = 1.05f}; });
  table.Add(Felt(shake, jitter));
  return table;
}

Nodes Felt(float shake, Vec2 jitter) {
  const Vec2 shaken = jitter * shake * 100;
  const auto shaking = [shaken](float) { return Pose{.offset = shaken}; };
  return Nodes::Of(
      Painting([shake, jitter](DrawList& list, const Rect& rect) { DrawFelt(list, rect, shake, jitter); }).Fill(),
      // The felt's nap and the dark that gathers at its edges, then the rail that holds it.
      Image("cardview/felt").Stretched().Fill().Pad(24).Animate(shaking),
      Image("cardview/rim").Stretched().Fill().Pad(10).Animate(shaking));
}

ui::Box Back(float spin) {
  return SmallBack().Animate([spin](float) { return Pose{.rotation = spin}; });
}

ui::Box Pile(std::string name, int count, bool isCemetery, float height) {
  Nodes top;
  if (count > 0) top = Back(isCemetery ? -8.f : 3.f).Sized(62, 88);
  return Row(Stack(Image(isCemetery ? "cardview/cemetery" : "cardview/pile", 72, 92).Stretched().At(kCentre),
                   std::move(top))
                 .Sized(80, height),
             Image(isCemetery ? "icons/skull" : "icons/cards", 40), Number(std::move(name), count).Inked(kLightPaper))
      .Gap(6);
}

ui::Box Chips(bool isEnemy, int chips, float fall) {
  const Color color = isEnemy ? kChipRed : kChipBlue;
  Nodes chipNodes;
  for (int chip = 0; chip < Match::kChips; ++chip) {
    const bool isThere = chip < chips;
    const bool isFalling = isThere && fall > 0 && chip == chips - 1;
    Nodes layers =
        Painting([](DrawList& list, const Rect& rect) { AddCircle(list, rect.Centre(), 30, kInk.Faded(0.3f)); }).Fill();
    if (isThere) {
      std::function<Pose(float)> motion = PopIn;
      if (isFalling) motion = [fall](float) { return FallingChip(fall); };
      layers.Add(Painting([color](DrawList& list, const Rect& rect) {
                   const Vec2 centre = rect.Centre();
                   AddCircle(list, centre + Vec2{0, 4}, 32, kInk.Faded(0.5f));
                   AddCircle(list, centre, 32, kInk);
                   AddCircle(list, centre, 29, color);
                   AddCircle(list, centre, 20, kLightPaper);
                   AddCircle(list, centre, 15, color.Shaded(0.85f));
                   // The notches of its rim, which show it spin as it falls.
                   for (int notch = 0; notch < 6; ++notch) {
                     const float angle = static_cast<float>(notch) * kPi / 3;
                     AddCircle(list, centre + Vec2{std::cos(angle), std::sin(angle)} * 24.5f, 3.5f, kLightPaper);
                   }
                 })
                     .Named(isEnemy ? "enemyChip" : "playerChip")
                     .Fill()
                     .Animate(std::move(motion)));
    }
    chipNodes.Add(Stack(std::move(layers)).Sized(70, 70));
  }
  return Row(chipNodes).Gap(6);
}

}  // namespace dunmere
