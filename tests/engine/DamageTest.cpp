/*
 * Follows a change on the screen from finding it to painting it. ChangedAreas compares the shapes
 * of two pictures, Damage gathers the areas into a few rectangles of whole pixels, and
 * Screen::Present repaints a kept picture from them. The first steps are checked on plain numbers
 * and against a map of pixels. The last is checked by comparing the kept picture with one drawn
 * whole.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Random.h"
#include "engine/draw/Damage.h"
#include "engine/draw/Layer.h"
#include "engine/draw/Screen.h"
#include "support/DisplayDrivers.h"

namespace dunmere {
namespace {

constexpr Vec2 kScreen{320, 180};

Rect Square(float x, float y, float side = 10) { return Rect::FromSize({x, y}, {side, side}); }

TEST(DamageTest, ChangedAreasAreThoseOfTheShapesThatAreNotInBothPicturesInTheSameOrder) {
  // A shape counts as the same only if both its area and its number agree: movedB keeps the number
  // of b in another place, and redrawnC has the place of c under another number.
  const Footprint a{Square(0, 0), 1};
  const Footprint b{Square(20, 0), 2};
  const Footprint c{Square(40, 0), 3};
  const Footprint movedB{Square(25, 0), 2};
  const Footprint redrawnC{Square(40, 0), 4};
  struct Case {
    const char* what;
    std::vector<Footprint> now;
    std::vector<Rect> changed;
  };
  // A shape that moved or was redrawn gives two areas, the old and the new, since both places need
  // painting. One that came or went gives one.
  const Case cases[] = {
      {"the same", {a, b, c}, {}},
      {"one moved: where it was and where it is", {a, movedB, c}, {movedB.area, b.area}},
      {"one drawn otherwise in the same place", {a, b, redrawnC}, {redrawnC.area, c.area}},
      {"one more", {a, b, movedB, c}, {movedB.area}},
      {"one fewer", {a, c}, {b.area}},
      {"the last gone", {a, b}, {c.area}},
      {"all new", {movedB, redrawnC}, {movedB.area, redrawnC.area, a.area, b.area, c.area}},
  };
  const std::vector<Footprint> last{a, b, c};
  for (const Case& test : cases) {
    std::vector<Rect> changed = ChangedAreas(last, test.now);
    std::vector<Rect> expected = test.changed;
    // The order of the areas does not matter, so both lists are sorted before they are compared.
    // Ties do no harm here, as areas that begin at the same place in these cases are equal.
    const auto byPlace = [](const Rect& r, const Rect& s) {
      return std::pair{r.min.x, r.min.y} < std::pair{s.min.x, s.min.y};
    };
    std::ranges::sort(changed, byPlace);
    std::ranges::sort(expected, byPlace);
    EXPECT_EQ(changed, expected) << test.what;
  }
  EXPECT_EQ(ChangedAreas({}, last).size(), 3u);
  // Drawn the other way round, where they overlap: either may count as the one that moved.
  const std::vector<Rect> swapped = ChangedAreas(last, std::vector{b, a, c});
  // The shape that counts as moved is listed twice, once as gone and once as new, though its area
  // is the same.
  const std::vector<Rect> eitherA{a.area, a.area};
  const std::vector<Rect> eitherB{b.area, b.area};
  EXPECT_TRUE(swapped == eitherA || swapped == eitherB);
  // A shape that is alike twice in a row pairs with one of them.
  const std::vector<Rect> oneA{a.area};
  EXPECT_EQ(ChangedAreas(std::vector{a, a, b}, std::vector{a, b}), oneA);
}

TEST(DamageTest, RectanglesCoverAllThatWasAddedInFewPiecesAndLittleMore) {
  // The fixed seed gives the same areas on each run, so a failing round can be repeated.
  Random random(5);
  for (int round = 0; round < 100; ++round) {
    Damage damage(kScreen);
    std::vector<Rect> added;
    const int count = random.Range(1, 60);
    for (int i = 0; i < count; ++i) {
      // Some reach past the screen's edges.
      const Vec2 at{random.Range(-20.f, kScreen.x), random.Range(-20.f, kScreen.y)};
      added.push_back(Rect::FromSize(at, {random.Range(0.5f, 60.f), random.Range(0.5f, 40.f)}));
      damage.Add(added.back());
    }
    const std::vector<Rect> rectangles = damage.Rectangles();
    ASSERT_FALSE(rectangles.empty());
    EXPECT_LE(Count(rectangles), Damage::kMostRectangles);
    for (const Rect& rectangle : rectangles) {
      EXPECT_TRUE(damage.Screen().Contains(rectangle));
      // The edges are whole pixels, which the loops below rely on when they turn them into
      // indices.
      EXPECT_EQ(rectangle.min.x, std::floor(rectangle.min.x));
      EXPECT_EQ(rectangle.max.y, std::floor(rectangle.max.y));
    }
    // Every pixel that was added.
    const int width = static_cast<int>(kScreen.x);
    // One flag for each pixel, row after row, 320 * 180 = 57,600 in all.
    std::vector<bool> isCovered(static_cast<std::size_t>(width * kScreen.y));
    for (const Rect& r : rectangles) {
      for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) isCovered[y * width + x] = true;
      }
    }
    for (const Rect& area : added) {
      const Rect within = area.Intersection(damage.Screen());
      // A pixel that is touched only in part counts too. An area from 10.5 to 30.1 takes in pixels
      // 10 to 30, as the start is rounded down and the loop runs on while it is below the end.
      for (int y = static_cast<int>(std::floor(within.min.y)); y < within.max.y; ++y) {
        for (int x = static_cast<int>(std::floor(within.min.x)); x < within.max.x; ++x) {
          ASSERT_TRUE(isCovered[y * width + x]) << "round " << round << ": pixel " << x << "," << y << " left out";
        }
      }
    }
  }
}

TEST(DamageTest, NearAreasAreDrawnAsOneAndFarOnesApart) {
  struct Case {
    const char* what;
    std::vector<Rect> areas;
    std::vector<Rect> rectangles;
  };
  // The two near squares share a box of 30 by 14, or 420 pixels for their 200, whereas one box for
  // the far corners would be the whole screen. In the last case the areas make up 40,000 of 57,600
  // pixels, and the whole screen is painted instead.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one, to its whole pixels", {{{10.5f, 20.2f}, {30.1f, 40}}}, {{{10, 20}, {31, 40}}}},
      {"two near", {Square(10, 10), Square(30, 14)}, {{{10, 10}, {40, 24}}}},
      {"two in far corners", {Square(0, 0), Square(310, 170)}, {Square(0, 0), Square(310, 170)}},
      {"most of the screen", {{{0, 0}, {320, 100}}, {{0, 100}, {100, 180}}}, {{{0, 0}, kScreen}}},
  };
  for (const Case& test : cases) {
    Damage damage(kScreen);
    damage.AddAll(test.areas);
    EXPECT_EQ(damage.Rectangles(), test.rectangles) << test.what;
  }
}

/// A sky, a band that stays, a square that moves over it and another that comes and goes, some of it kept.
void DrawFrame(DrawList& list, Layer& layer, int frame) {
  list.Reset(kScreen);
  list.AddGradient({{0, 0}, kScreen}, Color::Hex(0x203040), Color::Hex(0x506070));
  DrawList& band = layer.Begin(list);
  band.AddRect({{0, 100}, {320, 140}}, Color::Hex(0x806040, 0.7f));
  band.AddRect({{200, 20}, {260, 60}}, Color::Hex(0x40c040));
  layer.End(list);
  // Starts half a pixel down and is 17.3 wide, so its edges cut through pixels, and it moves in
  // every frame.
  list.AddRect(Rect::FromSize({static_cast<float>(7 * frame % 300), 90.5f + frame % 3}, {17.3f, 21}),
               Color::Hex(0xe0a020, 0.8f));
  // Shown for two frames and then gone for two, so that both its coming and its going have to be
  // painted.
  if (frame % 4 < 2) list.AddRect(Square(40 + 3.f * frame, 30, 12), Color::Hex(0xffffff, 0.5f));
}

TEST(ScreenTest, AKeptPictureDrawnInPartsIsTheWholePictureFrameAfterFrame) {
  if (!kUsesDisplayDrivers) GTEST_SKIP() << "no display drivers under the sanitisers";
  Screen screen(Screen::Mode::Offscreen);
  Layer layer;
  DrawList list(kScreen);
  for (int frame = 0; frame < 24; ++frame) {
    DrawFrame(list, layer, frame);
    const bool isShown = screen.Present(list);
    // Read before Capture below, which draws as well and would leave its own fill here.
    const Screen::Fill painted = screen.LastFill();
    const Bitmap shown = screen.Shown();
    const Bitmap whole = screen.Capture(list, kScreen);
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
      // Compares the three lowest bytes of a pixel and leaves out the top one, its opacity.
      for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>(shown.pixels[i] >> shift & 255);
        const int b = static_cast<int>(whole.pixels[i] >> shift & 255);
        ASSERT_LE(std::abs(a - b), 2) << "frame " << frame << ", pixel " << i % 320 << "," << i / 320;
      }
    }
    // The moving square alone changes the picture each time, so no frame may be passed over as
    // unchanged.
    EXPECT_TRUE(isShown) << "frame " << frame;
    // After the first, each paints far less than the whole.
    if (frame > 2) EXPECT_LT(painted.opaque + painted.blended, 0.5 * kScreen.x * kScreen.y) << "frame " << frame;
  }
  // Nothing changed: nothing is drawn or shown.
  EXPECT_FALSE(screen.Present(list));
  EXPECT_EQ(screen.LastFill().opaque + screen.LastFill().blended, 0);
}

}  // namespace
}  // namespace dunmere
