#include "online/cards/CardEffects.h"

#include <cmath>
#include <optional>

#include "core/Math.h"
#include "engine/draw/Shapes.h"
#include "ui/Theme.h"
#include "ui/widgets/Image.h"

namespace dunmere {
namespace {

constexpr int kFadeSteps = 50;
constexpr float kFadeStep = 0.02f;
constexpr float kFadePause = 0.01f;
constexpr float kTrophyGlow = 1.5f;
constexpr float kGoldIntensity = 4;

constexpr float kCorner = 30;
constexpr float kCell = 9;        ///< The grain of the dissolve.
constexpr float kEmbers = 0.08f;  ///< How much of the dissolve glows at its edge.
constexpr Color kGold = Color::Hex(0xffcf4a);
constexpr Color kEmber = Color::Hex(0xff9a2e);

/// From 0 to 1, the same for one cell and seed, and smooth enough that the holes grow as patches.
float Noise(float x, float y, float seed) {
  const auto hash = [seed](float cx, float cy) {
    const float h = std::sin(cx * 127.1f + cy * 311.7f + seed * 74.7f) * 43758.5453f;
    return h - std::floor(h);
  };
  const float fx = x - std::floor(x);
  const float fy = y - std::floor(y);
  const float ix = std::floor(x);
  const float iy = std::floor(y);
  const float sx = fx * fx * (3 - 2 * fx);
  const float sy = fy * fy * (3 - 2 * fy);
  const float top = Lerp(hash(ix, iy), hash(ix + 1, iy), sx);
  const float bottom = Lerp(hash(ix, iy + 1), hash(ix + 1, iy + 1), sx);
  return Lerp(top, bottom, sy);
}

/// Whether a point lies in the rounded card.
bool IsOnCard(const Rect& rect, Vec2 point) {
  const float dx = std::max({rect.min.x + kCorner - point.x, 0.f, point.x - (rect.max.x - kCorner)});
  const float dy = std::max({rect.min.y + kCorner - point.y, 0.f, point.y - (rect.max.y - kCorner)});
  return dx * dx + dy * dy <= kCorner * kCorner;
}

/// Where a point of the card drawn in `rect` lies on the back's page; none where the picture is empty.
std::optional<Vec2> SourceOf(const Sprite& back, const Rect& rect, Vec2 point) {
  const Vec2 share{(point.x - rect.min.x) / rect.Width(), (point.y - rect.min.y) / rect.Height()};
  // The frame has y up; the page, like the screen, y down.
  const Vec2 world{back.box.min.x + share.x * back.box.Width(), back.box.max.y - share.y * back.box.Height()};
  const Vec2 onQuad{(world.x - back.quad.min.x) / back.quad.Width(), (back.quad.max.y - world.y) / back.quad.Height()};
  if (onQuad.x < 0 || onQuad.x > 1 || onQuad.y < 0 || onQuad.y > 1) return std::nullopt;
  return back.source.min + Vec2{onQuad.x * back.source.Width(), onQuad.y * back.source.Height()};
}

/// The part of the back's picture that lies under `cell` of the card drawn in `rect`.
void DrawBackCell(DrawList& list, const Sprite& back, const Rect& rect, const Rect& cell) {
  const std::array<Vec2, 4> points{cell.min, Vec2{cell.max.x, cell.min.y}, cell.max, Vec2{cell.min.x, cell.max.y}};
  std::array<Corner, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const std::optional<Vec2> source = SourceOf(back, rect, points.at(i));
    if (!source) return;
    corners.at(i) = {points.at(i), kWhite, *source};
  }
  list.AddQuad(back.page, corners);
}

}  // namespace

Routine CardEffects::GAME_ShowTrophyProcess() {
  goldAlpha = 1;
  goldIntensity = kGoldIntensity;
  isGoldShown = true;
  co_await Seconds(kTrophyGlow);
  for (int step = 0; step < kFadeSteps; ++step) {
    goldAlpha -= kFadeStep;
    co_await Seconds(kFadePause);
  }
  isGoldShown = false;
}

Routine CardEffects::GAME_HideTrophyProcess(float seed) {
  dissolveAmount = 1;
  dissolveSeed = seed;
  isBackShown = true;
  for (int step = 0; step < kFadeSteps; ++step) {
    dissolveAmount = std::max(0.f, dissolveAmount - kFadeStep);
    co_await Seconds(kFadePause);
  }
  dissolveAmount = 0;
}

void DrawCardBack(DrawList& list, const Sprite& back, const Rect& rect, float amount, float seed) {
  if (amount <= 0) {
    list.Add(back, ui::FitInto(back.box, rect));
    return;
  }
  if (amount >= 1) return;
  // With no mask to cut the holes, the cells of the picture that remain are drawn one by one, with embers where the
  // back is going.
  for (float y = rect.min.y; y < rect.max.y; y += kCell) {
    for (float x = rect.min.x; x < rect.max.x; x += kCell) {
      const Rect cell{{x, y}, {std::min(x + kCell, rect.max.x), std::min(y + kCell, rect.max.y)}};
      if (!IsOnCard(rect, cell.Centre())) continue;
      const float value = Noise(x / 90, y / 90, seed);
      if (value < amount) continue;
      if (value < amount + kEmbers) {
        list.AddRect(cell, kEmber);
      } else {
        DrawBackCell(list, back, rect, cell);
      }
    }
  }
}

void CardEffects::Draw(DrawList& list, const Rect& rect) const {
  if (isBackShown) DrawCardBack(list, *back_, rect, dissolveAmount, dissolveSeed);
  if (!isGoldShown || goldAlpha <= 0) return;
  // The intensity brightens the gold, and a band of light runs across it.
  const float glow = std::clamp(goldAlpha * goldIntensity / kGoldIntensity, 0.f, 1.f);
  AddRoundedRect(list, rect, kCorner, kGold.Faded(0.45f * glow));
  const float sweep = std::fmod(time_.RealNow() * 1.4f, 2.f) - 0.5f;
  const float x = rect.min.x + sweep * rect.Width();
  const Color light = kWhite.Faded(0.7f * glow);
  const Color none = kWhite.Faded(0);
  const float slant = rect.Height() * 0.35f;
  // Kept within the card's straight edges, so that it never lights what lies beside the card.
  const Rect inner = rect.Grown(-kCorner / 3);
  const auto at = [&inner](float cornerX, float y) { return Vec2{std::clamp(cornerX, inner.min.x, inner.max.x), y}; };
  const float bottom = inner.max.y;
  const float top = inner.min.y;
  const std::array<Corner, 4> band = {Corner{at(x - 60, bottom), none, {}}, Corner{at(x, bottom), light, {}},
                                      Corner{at(x + slant, top), light, {}}, Corner{at(x + slant - 60, top), none, {}}};
  list.AddQuad(nullptr, band, 0, Blend::Add);
  const std::array<Corner, 4> tail = {Corner{at(x, bottom), light, {}}, Corner{at(x + 60, bottom), none, {}},
                                      Corner{at(x + slant + 60, top), none, {}}, Corner{at(x + slant, top), light, {}}};
  list.AddQuad(nullptr, tail, 0, Blend::Add);
}

}  // namespace dunmere
