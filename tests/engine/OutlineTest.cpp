/*
 * Checks the outlines that let a sprite be drawn as a close polygon instead of its full rectangle,
 * so that fewer clear pixels are filled. The first test goes through the sprites of the real art
 * folder and holds each outline against the pixels of its page. The second draws one sprite with
 * and without its outline and compares both the pictures and the number of pixels blended.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/Folders.h"
#include "core/Json.h"
#include "engine/draw/Atlases.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Texture.h"
#include "support/DisplayDrivers.h"

namespace dunmere {
namespace {

/// Corners are stored to a hundredth of a pixel.
constexpr float kRounding = 0.01f;

// The sign tells on which side of the line from origin to a the point b lies. The size is b's
// distance from that line times the length from origin to a.
float Cross(Vec2 origin, Vec2 a, Vec2 b) { return (a - origin).x * (b - origin).y - (a - origin).y * (b - origin).x; }

/// Within a convex outline, whichever way round it goes.
bool IsInside(const std::vector<Vec2>& outline, Vec2 point, float sign) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    // Cross grows with the length of the edge, so the tolerance is multiplied by it too. A point
    // may thus lie a hundredth of a pixel outside, whether the edge is short or long.
    if (sign * Cross(from, to, point) < -kRounding * (to - from).Length()) return false;
  }
  return true;
}

/// The largest difference in any channel of any pixel, out of 255.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  // Walks the pixels of a and uses the same index in b, so both pictures have to be of one size.
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int difference =
          std::abs(static_cast<int>(a.pixels[i] >> shift & 0xff) - static_cast<int>(b.pixels[i] >> shift & 0xff));
      largest = std::max(largest, difference);
    }
  }
  return largest;
}

TEST(OutlineTest, EveryOutlineIsConvexAndHoldsItsPictureWithAPixelToSpare) {
  const std::filesystem::path folder = AssetFolder() / "art";
  Atlases atlases(AssetFolder());
  atlases.allowsPreloading = false;
  int outlined = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const Json index = OrFatal(ReadJsonFile(entry.path()));
    // Kept in the order of the index, since each sprite names its page by its number in that list.
    std::vector<Bitmap> pages;
    for (const Json& page : index.at("pages"))
      pages.push_back(OrFatal(Bitmap::LoadPng(folder / page.get<std::string>())));
    for (const auto& [name, baked] : index.at("sprites").items()) {
      const Sprite& sprite = atlases.Get(name);
      // An empty outline means that the sprite is drawn as its rectangle.
      if (sprite.outline.empty()) continue;
      ++outlined;
      const std::vector<Vec2>& outline = sprite.outline;
      ASSERT_GE(outline.size(), 3u) << name;
      ASSERT_LE(outline.size(), 8u) << name;
      const Vec2 size = sprite.source.Size();
      // Outlines may go round either way. The first corner's turn sets the direction, and the
      // others are then held to it.
      const float sign = Cross(outline[0], outline[1], outline[2]) > 0 ? 1.f : -1.f;
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        // Corners are measured in pixels from the top left of the sprite's own rectangle, not of
        // the page.
        ASSERT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x <= size.x && corner.y <= size.y) << name;
        ASSERT_GE(sign * Cross(corner, outline[(i + 1) % outline.size()], outline[(i + 2) % outline.size()]), 0)
            << name << " is not convex at corner " << i;
      }
      // Each pixel that shows, with the one around it that filtering reaches, within the picture's rectangle.
      const Bitmap& page = pages.at(baked.at("page").get<std::size_t>());
      const int left = RoundToInt(sprite.source.min.x);
      const int top = RoundToInt(sprite.source.min.y);
      for (int y = 0; y < RoundToInt(size.y); ++y) {
        for (int x = 0; x < RoundToInt(size.x); ++x) {
          // The top byte is the opacity, so fully clear pixels are passed over.
          if (page.pixels[static_cast<std::size_t>(top + y) * page.width + left + x] >> 24 == 0) continue;
          // A pixel at x spans x to x + 1, and with its neighbours x - 1 to x + 2. The outline is
          // convex, so it holds this whole square if it holds the four corners.
          const float low = -1;
          const float high = 2;
          for (const Vec2 offset : {Vec2{low, low}, Vec2{high, low}, Vec2{high, high}, Vec2{low, high}}) {
            // An outline cannot reach past its picture, so at the edge the square is cut off: for
            // x = 0 it spans 0 to 2.
            const Vec2 corner{std::clamp(x + offset.x, 0.f, size.x), std::clamp(y + offset.y, 0.f, size.y)};
            ASSERT_TRUE(IsInside(outline, corner, sign))
                << fmt::format("{} leaves out its pixel at {}, {}", name, x, y);
          }
        }
      }
    }
  }
  // Without this the test would pass even if no sprite had an outline.
  EXPECT_GT(outlined, 100) << "the baker outlines pictures with wide clear margins";
}

TEST(OutlineTest, AnOutlinedPictureShowsTheSamePixelsAsItsRectangleWithFewerFilled) {
  if (!kUsesDisplayDrivers) GTEST_SKIP() << "no display drivers under the sanitisers";
  constexpr Vec2 kScreen{400, 400};
  Atlases atlases(AssetFolder());
  const Sprite& outlined = atlases.Get("zombies/40/head");
  ASSERT_FALSE(outlined.outline.empty());
  // The same sprite apart from the outline, so any difference in the pictures comes from the shape
  // that is filled.
  Sprite rectangle = outlined;
  rectangle.outline.clear();
  Screen screen(Screen::Mode::Offscreen);
  const auto draw = [&](const Sprite& sprite, const Transform& place) {
    DrawList list(kScreen);
    list.AddRect({{}, kScreen}, Color::Hex(0x304050));
    // A pixel of the picture to a pixel of the screen.
    const float scale = sprite.source.Width() / sprite.quad.Width();
    // The negative scale turns the picture over, as y grows upwards in the sprite's space and
    // downwards on the screen.
    list.view = Transform::At(kScreen / 2, 0, {scale, -scale});
    list.Add(sprite, place, Color::Hex(0xffe0c0, 0.8f));
    // Drawn a second time as added light, so that both ways of blending are compared.
    list.Add(sprite, place, Color::Hex(0x80ff80), 0, Blend::Add);
    // Braces evaluate from left to right, so the capture is made before its fill is read.
    // Parentheses would not promise that order.
    return std::pair{screen.Capture(list, kScreen), screen.LastFill().blended};
  };
  // Full size, enlarged, turned and mirrored, and so small that the smaller copies of the page are sampled.
  for (const Transform& place : {Transform{}, Transform::At({0.1f, -0.2f}, 0, {1.7f, 1.7f}),
                                 Transform::At({}, 33, {-1, 1}), Transform::At({}, 0, {0.3f, 0.3f})}) {
    const auto [expected, wholeFill] = draw(rectangle, place);
    const auto [shown, fill] = draw(outlined, place);
    // The two are split into triangles apart, so the filter's weights may round apart.
    EXPECT_LE(LargestDifference(shown, expected), 2) << place.xAxis.x;
    if (place.xAxis.Length() > 0.5f) {
      EXPECT_LT(fill, 0.9 * wholeFill) << place.xAxis.x;
    } else {
      // At 0.3 of its size the sprite fills as much as the rectangle does, so here the outline
      // saves nothing.
      EXPECT_EQ(fill, wholeFill);
    }
  }
}

}  // namespace
}  // namespace dunmere
