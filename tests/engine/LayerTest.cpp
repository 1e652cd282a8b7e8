/*
 * Checks that a Layer, which keeps shapes that stay the same in a texture, saves drawing without
 * changing the picture. Shapes are recorded between Begin and End, and End puts either the shapes
 * or the kept texture into the outer list. The tests look at this from three sides: the batches
 * that come out frame by frame, the way DrawList::Split parts changed shapes from unchanged ones,
 * and the pixels and fill counts of a real drawing. The last test covers the marks on batches that
 * tell how they are to be drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/draw/Layer.h"
#include "engine/draw/Screen.h"
#include "support/DisplayDrivers.h"

namespace dunmere {
namespace {

constexpr Vec2 kScreen{160, 90};

/// An opaque band, five see-through squares stacked over its top edge, and a faint one on its own in the clear. All
/// lie on the grid of the parts in which a kept layer is shown.
void DrawScenery(DrawList& list, Color square = Color::Hex(0xc04020, 0.5f)) {
  // The band is 42 rows high, from 48 to 90. The squares reach from 32 to 64, so their upper half
  // lies in the clear and their lower half on the band.
  list.AddGradient({{0, 48}, {160, 90}}, Color::Hex(0x203040), Color::Hex(0x405060));
  for (int i = 0; i < 5; ++i) list.AddRect({{16, 32}, {64, 64}}, square);
  list.AddRect({{128, 0}, {144, 16}}, Color::Hex(0xffffff, 0.25f));
}

// One whole frame. The list is emptied first, but the layer is the same each time and remembers
// the frames before.
const DrawList& Frame(DrawList& list, Layer& layer, Color square) {
  list.Reset(kScreen);
  DrawScenery(layer.Begin(list), square);
  layer.End(list);
  return list;
}

// A batch may have no texture at all, hence the first check. A texture with a Drawing is one that
// is filled by drawing shapes.
bool IsFromLayer(const DrawList::Batch& batch) { return batch.texture && batch.texture->Drawing(); }

TEST(LayerTest, ShowsItsPicturesFromATextureOnlyOnceTheyHaveStayedTheSame) {
  const Color red = Color::Hex(0xc04020, 0.5f);
  const Color blue = Color::Hex(0x2040c0, 0.5f);
  Layer layer;
  DrawList list(kScreen);
  struct Step {
    Color square;
    bool isKept;
    bool isRedrawn;
    /// The squares drawn over the kept band, as they changed.
    bool isPartly = false;
  };
  // The squares change colour while the band and the faint square stay: those are kept from the second such frame,
  // and the squares are drawn over them until they have rested a while.
  const Step steps[] = {{red, false, false},      {red, true, true},       {red, true, false},
                        {blue, false, false},     {red, true, true, true}, {blue, true, false, true},
                        {blue, true, false, true}};
  int revision = -1;
  for (int i = 0; i < Count(steps); ++i) {
    const std::vector<DrawList::Batch> batches = Frame(list, layer, steps[i].square).Batches();
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(std::ranges::any_of(batches, IsFromLayer), steps[i].isKept) << "step " << i;
    // The first batch need not have a texture here, and the checks below read its revision.
    if (!steps[i].isKept) continue;
    // Partly kept means the texture first and then the squares in a batch of their own.
    ASSERT_EQ(batches.size(), steps[i].isPartly ? 2u : 1u) << "step " << i;
    EXPECT_TRUE(IsFromLayer(batches[0])) << "step " << i;
    EXPECT_EQ(std::exchange(revision, batches[0].texture->Revision()) != revision, steps[i].isRedrawn) << "step " << i;
  }
  // Two seconds on, they are kept too.
  int redrawn = 0;
  std::vector<DrawList::Batch> batches;
  for (int frame = 0; frame < 60; ++frame) {
    batches = Frame(list, layer, blue).Batches();
    redrawn += std::exchange(revision, batches[0].texture->Revision()) != revision;
  }
  // The squares have rested long enough to go into the texture, so their separate batch is gone.
  EXPECT_EQ(batches.size(), 1u);
  EXPECT_EQ(redrawn, 1);
}

TEST(DrawListTest, SplitsWhatChangedFromWhatStayedOnlyWhenNothingThatStayedCoversIt) {
  // A band, a square over it and another to its right.
  const auto scene = [](Vec2 moved, float grown = 0) {
    DrawList list(kScreen);
    list.AddRect({{0, 0}, {160, 40}}, Color::Hex(0x203040));
    list.AddRect(Rect{{16, 16}, {32, 32}}.Moved(moved), kWhite);
    list.AddRect({{100 - grown, 10}, {120, 30}}, kBlack);
    return list;
  };
  const DrawList last = scene({});
  struct Case {
    const char* what;
    DrawList fresh;
    bool isSplit;
    int same;
  };
  // Changed shapes are drawn after those that stayed. Moved down by 4, the square still touches
  // only the band beneath it. Moved right by 80, it spans 96 to 112 and goes under the last shape,
  // which starts at 100, so drawing it afterwards would put it on top. When the last shape grows
  // to start at 10, it is the changed one itself and belongs on top.
  const Case cases[] = {
      {"all the same", scene({}), true, 3},
      {"the middle one moved in the clear", scene({0, 4}), true, 2},
      {"the middle one moved under the last", scene({80, 0}), false, 0},
      {"the last one grew over the middle one", scene({}, 90), true, 2},
      {"a shape more",
       [&] {
         DrawList more = scene({});
         more.AddRect({{0, 60}, {10, 70}}, kWhite);
         return more;
       }(),
       false, 0},
  };
  for (const Case& c : cases) {
    DrawList same(kScreen);
    DrawList changed(kScreen);
    EXPECT_EQ(c.fresh.Split(last, same, changed), c.isSplit) << c.what;
    EXPECT_EQ(Count(same.ShapeBounds()), c.same) << c.what;
    // Of the three shapes, those not in the one list are in the other. Without a split both lists
    // are left empty.
    EXPECT_EQ(Count(changed.ShapeBounds()), c.isSplit ? 3 - c.same : 0) << c.what;
  }
}

TEST(LayerTest, AKeptLayerShowsTheSamePixelsAndBlendsOnlyWhatIsSeeThrough) {
  if (!kUsesDisplayDrivers) GTEST_SKIP() << "no display drivers under the sanitisers";
  Screen screen(Screen::Mode::Offscreen);
  DrawList direct(kScreen);
  DrawScenery(direct);
  const Bitmap expected = screen.Capture(direct, kScreen);
  const Screen::Fill directFill = screen.LastFill();
  // The counts are in pixels. Drawn directly, the five squares blend 5 * 48 * 32 = 7,680 and the
  // faint one 256.
  EXPECT_NEAR(directFill.opaque, 160 * 42, 1);
  EXPECT_NEAR(directFill.blended, 5 * 48 * 32 + 16 * 16, 1);

  Layer layer;
  DrawList list(kScreen);
  // The first frame is drawn directly, the second fills the texture and the third leaves it
  // unchanged.
  for (int frame = 0; frame < 3; ++frame) Frame(list, layer, Color::Hex(0xc04020, 0.5f));
  // The first picture draws the texture too.
  screen.Capture(list, kScreen);
  const Bitmap shown = screen.Capture(list, kScreen);
  ASSERT_EQ(shown.pixels.size(), expected.pixels.size());
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int a = static_cast<int>(shown.pixels[i] >> shift & 255);
      const int b = static_cast<int>(expected.pixels[i] >> shift & 255);
      ASSERT_LE(std::abs(a - b), 1) << "pixel " << i % 160 << "," << i / 160;
    }
  }
  // Each pixel once, the band and the squares over it with no blending, the clear sky not at all.
  const Screen::Fill fill = screen.LastFill();
  EXPECT_NEAR(fill.opaque, 160 * 42, 1);
  // Just the upper 16 rows of the squares, 768 pixels, and the faint square's 256 are still
  // see-through. The lower rows lie on the opaque band and were blended with it inside the
  // texture.
  EXPECT_NEAR(fill.blended, 48 * 16 + 16 * 16, 1);
}

TEST(DrawListTest, BatchesKnowWhatNeedsNoBlendingAndWhatIsDrawnSmall) {
  Texture page(64, 64);
  // Maps the whole page of 64 by 64 onto a square of the given size, so size / 64 is the scale at
  // which it is drawn.
  const auto quad = [&](float size) {
    return std::array<Corner, 4>{{{{0, 0}, kWhite, {0, 0}},
                                  {{size, 0}, kWhite, {64, 0}},
                                  {{size, size}, kWhite, {64, 64}},
                                  {{0, size}, kWhite, {0, 64}}}};
  };
  struct Case {
    const char* what;
    std::function<void(DrawList&)> draw;
    bool isOpaque;
    bool isShrunk;
  };
  // At 38 of 64 the picture is not yet marked as shrunk, and at 32, exactly half, it is. The last
  // argument of AddTriangles declares a picture opaque, but adding light needs what is underneath,
  // so such a batch is never opaque.
  const Case cases[] = {
      {"plain colour", [](DrawList& l) { l.AddRect({{0, 0}, {10, 10}}, kBlack); }, true, false},
      {"faded colour", [](DrawList& l) { l.AddRect({{0, 0}, {10, 10}}, kBlack.Faded(0.9f)); }, false, false},
      {"a picture", [&](DrawList& l) { l.AddQuad(&page, quad(64)); }, false, false},
      {"a picture at three fifths", [&](DrawList& l) { l.AddQuad(&page, quad(38)); }, false, false},
      {"a picture at half", [&](DrawList& l) { l.AddQuad(&page, quad(32)); }, false, true},
      {"an opaque picture",
       [&](DrawList& l) { l.AddTriangles(&page, quad(64), std::array{0, 1, 2, 0, 2, 3}, 0, Blend::Normal, true); },
       true, false},
      {"an opaque picture, added as light",
       [&](DrawList& l) { l.AddTriangles(&page, quad(64), std::array{0, 1, 2}, 0, Blend::Add, true); }, false, false},
  };
  for (const auto& [what, draw, isOpaque, isShrunk] : cases) {
    DrawList list(kScreen);
    draw(list);
    const std::vector<DrawList::Batch> batches = list.Batches();
    ASSERT_EQ(batches.size(), 1u) << what;
    EXPECT_EQ(batches[0].isOpaque, isOpaque) << what;
    EXPECT_EQ(batches[0].isShrunk, isShrunk) << what;
  }
}

}  // namespace
}  // namespace dunmere
