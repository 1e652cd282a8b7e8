/*
 * Exercises the canvas by feeding it input events directly and reading back its nodes, and checks
 * the audit that reports faults of layout. A test opens a panel whose content comes from a lambda,
 * finds controls by name, sends events to their centres, and runs frames by hand where time has to
 * pass. Since no frame runs by itself, events sent one after another fall into the same frame. The
 * last tests leave panels aside for rich text, animation events and the scattering of map trees.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/Folders.h"
#include "engine/anim/AnimSoundEvents.h"
#include "engine/anim/Animator.h"
#include "ui/Audit.h"
#include "ui/RandomMapTree.h"
#include "ui/Ui.h"
#include "ui/overlays/BusyOverlay.h"

namespace dunmere::ui {
namespace {

using Kind = InputEvent::Kind;

// A panel laid out by the function it is given. That function runs again whenever the panel is
// laid out anew, so what it captures by reference has to outlive the panel.
class TestPanel : public Panel {
 public:
  TestPanel(Canvas& canvas, std::function<Nodes()> layout, Level level = Level::Modal)
      : Panel(canvas, "testPanel", level), layout_(std::move(layout)) {
    // Opened in the body, once `layout_` is set: the base constructor runs before that member
    // exists.
    Open();
  }

 protected:
  Nodes Layout() override { return layout_(); }

 private:
  std::function<Nodes()> layout_;
};

class CanvasTest : public testing::Test {
 protected:
  // One turn of the main loop: the clock first, then the update that reads it, then drawing. The
  // draw list is thrown away, but drawing is included so that the work it causes is counted.
  void Frame() {
    engine.time.BeginFrame();
    canvas.Update();
    DrawList list(engine.screenSize);
    canvas.Draw(list);
  }
  // The name must be on the canvas, as the result of `Find` is dereferenced unchecked.
  Vec2 CentreOf(std::string_view name) { return canvas.Find(name)->rect.Centre(); }
  void Drag(Vec2 from, Vec2 to) {
    canvas.HandleEvent({Kind::PointerDown, from});
    canvas.HandleEvent({Kind::PointerMove, to});
    canvas.HandleEvent({Kind::PointerUp, to});
  }
  // A drag of no length, so a move to the same point arrives between press and release.
  void Tap(Vec2 at) { Drag(at, at); }
  bool Press(Key key) { return canvas.HandleEvent({.kind = Kind::KeyDown, .key = key}); }
  /// A button that follows a point of the world, or hides while there is none.
  Box PinnedButton(std::string name, std::optional<Vec2> at) {
    // `at` is captured by value, because the parameter is gone by the time the pin asks for the
    // point.
    return Stack(Pinned(camera, [at] { return at; }, IconButton(std::move(name), "ui/plus", {})));
  }

  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  Canvas canvas{engine};
  Camera camera{engine.screenSize};
};

TEST_F(CanvasTest, AnIdlePanelIsNeitherLaidOutNorRenderedAgain) {
  TestPanel panel(canvas, [] { return Column(Label("Привет"), Bar("bar", 0.5f)); });
  Frame();
  // Taken after the first frame, so the initial layout and text rendering are already in both
  // counts; 20 idle frames must add nothing.
  const std::pair work(canvas.LayoutCount(), engine.fonts.RenderCount());
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(std::pair(canvas.LayoutCount(), engine.fonts.RenderCount()), work);
}

TEST_F(CanvasTest, ASecondPressInTheSameFrameMeetsTheDisabledButton) {
  int coins = 1;
  // `Enabled` is worked out at layout, so the first tap must bring about a new layout before the
  // second arrives. Were that left to the next frame, both taps would count and `coins` would end
  // at -1.
  TestPanel panel(canvas, [&] { return Button("buy", Label("Buy"), [&] { --coins; }).Enabled(coins > 0); });
  const Vec2 button = CentreOf("buy");
  Tap(button);
  Tap(button);
  EXPECT_EQ(coins, 0);
}

TEST_F(CanvasTest, ADragScrollsWithoutClickingAndTheListKeepsItsPlaceThroughARefresh) {
  int clicks = 0;
  TestPanel panel(canvas, [&] {
    Nodes rows;
    for (int i = 0; i < 40; ++i) rows.Add(Button("row", Label("Row"), [&] { ++clicks; }));
    return Scroll("list", Column(rows));
  });
  const Vec2 first = CentreOf("row");
  // The content follows the finger: 30 up moves the row from y to y - 30. The refresh then builds
  // the rows anew, and the offset has to survive it.
  Drag(first, first - Vec2{0, 30});
  panel.Refresh();
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(CentreOf("row").y, first.y - 30, 0.01f);
  // A list that the player's own drag left part way is no fault to the audit.
  EXPECT_TRUE(Audit(canvas).empty());
}

TEST_F(CanvasTest, EscapeClosesTheTopPanelButNothingGetsPastTheBusyOverlay) {
  // The lambda refers to the panel still being constructed, which works because `Close` is called
  // from the button's press and not during layout.
  TestPanel lower(canvas, [&] { return CloseButton("lower", [&] { lower.Close(); }); });
  TestPanel upper(canvas, [&] { return CloseButton("upper", [&] { upper.Close(); }); });
  BusyOverlay busy(canvas);
  BusyOverlay::Wait waiting = busy.WaitStart();
  Tap(CentreOf("upper"));
  // The overlay reports Escape as handled though nothing closes, so the key goes no further. The
  // tap before it must not reach the close button either.
  EXPECT_TRUE(Press(Key::Escape));
  EXPECT_TRUE(upper.IsOpen());

  waiting.reset();
  // A frame runs between the end of the wait and the next key, and from then on the panels are
  // expected to get Escape again.
  Frame();
  Press(Key::Escape);
  EXPECT_TRUE(lower.IsOpen() && !upper.IsOpen());
  Press(Key::Escape);
  // The two presses before closed the upper panel and then the lower one. With nothing left to
  // close, the canvas reports the key as unhandled.
  EXPECT_FALSE(Press(Key::Escape));
}

TEST_F(CanvasTest, AKeyPressesItsButtonOncePerPressAndNotUnderAModalPanel) {
  int darts = 2;
  TestPanel panel(
      canvas, [&] { return Button("fire", Label("Fire"), [&] { --darts; }).PressedBy(Key::Space).Enabled(darts > 0); });
  Press(Key::Space);
  // Held down, the key repeats.
  Press(Key::Space);
  EXPECT_EQ(darts, 1);
  // The release ends the hold, so that the next key down is a new press and not a repeat. Without
  // it the check under the overlay would prove nothing.
  canvas.HandleEvent({.kind = Kind::KeyUp, .key = Key::Space});

  BusyOverlay busy(canvas);
  BusyOverlay::Wait waiting = busy.WaitStart();
  Press(Key::Space);
  canvas.HandleEvent({.kind = Kind::KeyUp, .key = Key::Space});
  EXPECT_EQ(darts, 1);

  waiting.reset();
  Frame();
  // Two full presses with one dart left: the first takes it from 1 to 0, the second meets a
  // disabled button. A count of -1 would show that it got through.
  for (int i = 0; i < 2; ++i) {
    Press(Key::Space);
    canvas.HandleEvent({.kind = Kind::KeyUp, .key = Key::Space});
  }
  EXPECT_EQ(darts, 0);
}

TEST_F(CanvasTest, AnInputEditsByCharacterUpToItsLimitAndNeverShowsAPassword) {
  std::string text;
  TestPanel panel(canvas,
                  [&] { return TextInput("pass", text, [&](std::string typed) { text = typed; }).Limit(4).Masked(); });
  Tap(CentreOf("pass"));
  // The line break is dropped and the fifth letter is over the limit, which leaves "ёжик". Left
  // puts the caret before "к" and Backspace removes "и", giving "ёжк". These letters take two
  // bytes each in UTF-8, so counting bytes would have stopped after two of them.
  canvas.HandleEvent({.kind = Kind::Text, .text = "ёж\nики"});
  Press(Key::Left);
  Press(Key::Backspace);
  EXPECT_EQ(text, "ёжк");
  EXPECT_EQ(canvas.Find("pass")->Text(), "•••");
}

TEST_F(CanvasTest, ATouchBesideTheJoystickMovesItUntilItIsReleased) {
  std::vector<Vec2> axes;
  TestPanel panel(canvas, [&] { return OneStick(Joystick("joy", [&](Vec2 to) { axes.push_back(to); })).Fill(); });
  // 400 above the centre counts as full deflection, cut to a length of 1, and up on the screen is
  // positive on the axis. The tap sends three events but two reports come: the move to the same
  // point adds none, and the release returns the stick to zero.
  Tap(CentreOf("joy") - Vec2{0, 400});
  EXPECT_EQ(axes, (std::vector<Vec2>{{0, 1}, {0, 0}}));
}

TEST_F(CanvasTest, TheAuditLeavesPinnedControlsAloneWhenApartOrOutOfSight) {
  // The two buttons without a point are both hidden, so they must not be reported as lying on each
  // other. The other two stand 6 units of the world apart.
  const TestPanel panel(canvas, [this] {
    return Stack(PinnedButton("left", Vec2{-3, 0}), PinnedButton("right", Vec2{3, 0}), PinnedButton("gone", {}),
                 PinnedButton("alsoGone", {}));
  });
  // Compared with an empty list instead of asking `empty()`, so that a failure prints the faults
  // found.
  EXPECT_EQ(Audit(canvas), std::vector<std::string>{});
}

TEST_F(CanvasTest, TheAuditFindsEachKindOfFault) {
  // Each layout must break one rule and no other, since exactly one fault is demanded. Controls
  // are tried both with two pins and with a pin over a fixed button.
  const std::pair<std::function<Nodes()>, std::string> cases[] = {
      {[] { return Label("Far too long a text").OneLine().Width(60); }, "text is cut off"},
      {[] { return Stack(Label("One"), Label("Two")); }, "texts overlap"},
      {[] { return Label("中"); }, "a glyph is missing"},
      {[] { return Caption("nosuchcode"); }, "there is no text"},
      {[] { return IconButton("tiny", "ui/plus", {}, 50); }, "control is too small"},
      {[] { return IconButton("far", "ui/plus", {}).Shift(2000, 0); }, "control is off the screen"},
      {[this] { return Stack(PinnedButton("one", Vec2{0, 0}), PinnedButton("two", Vec2{0.2f, 0})); },
       "controls overlap"},
      {[this] { return Stack(IconButton("still", "ui/plus", {}), PinnedButton("over", Vec2{0, 0})); },
       "controls overlap"},
  };
  for (const auto& [layout, fault] : cases) {
    // Lives for one turn of the loop, so that the next layout is audited without this one.
    const TestPanel panel(canvas, layout);
    const std::vector<std::string> found = Audit(canvas);
    ASSERT_EQ(found.size(), 1u) << fault;
    // The fault's text goes on with particulars, so its beginning alone is compared.
    EXPECT_TRUE(found[0].starts_with(fault)) << found[0];
  }
}

TEST_F(CanvasTest, TextsMeetUnseenOnlyBeneathAnOpaqueSurfaceDrawnAfterTheFirst) {
  // A line of numbers on the table, and a sheet of the same panel that may rise over it with a text of its own.
  const auto table = [] { return Label("Table numbers 12 34 56").Size(60).At(kCentre); };
  // Centred like the table's text and large enough to lie over the whole of it, so the surface and
  // the drawing order decide the outcome.
  const auto sheet = [](Surface surface, Nodes content) {
    return Stack(std::move(content)).On(surface).Sized(1000, 400).At(kCentre);
  };
  // The number is how many overlaps must be reported. It is 0 in the single case where an opaque
  // sheet comes after one text and before the other.
  const std::pair<std::function<Nodes()>, int> cases[] = {
      // The sheet hides the table's text: nobody sees the two meet.
      {[&] { return Nodes::Of(table(), sheet(Surface::Sheet, Label("On the sheet 78").Size(60))); }, 0},
      // Two texts on the sheet itself still overlap.
      {[&] { return Nodes::Of(table(), sheet(Surface::Sheet, Stack(Label("One 1"), Label("Two 2")))); }, 1},
      // A sheet drawn first hides neither of the texts laid over it.
      {[&] { return Nodes::Of(sheet(Surface::Sheet, {}), table(), Label("Over it all 9").Size(60)); }, 1},
      // A pill lets the table show through.
      {[&] { return Nodes::Of(table(), sheet(Surface::Pill, Label("On the pill 78").Size(60))); }, 1},
      // A sheet that covers only part of where they meet leaves the rest in sight.
      {[&] {
         return Nodes::Of(table(), Label("Beside the sheet 00").Size(60).At(kCentre),
                          Stack().On(Surface::Sheet).Sized(100, 100).At(kCentre));
       },
       1},
  };
  for (const auto& [layout, faults] : cases) {
    const TestPanel panel(canvas, layout);
    const std::vector<std::string> found = Audit(canvas);
    ASSERT_EQ(Count(found), faults) << fmt::format("{}", fmt::join(found, "; "));
    for (const std::string& fault : found) EXPECT_TRUE(fault.starts_with("texts overlap")) << fault;
  }
}

TEST_F(CanvasTest, TheAuditFindsAPanelDrawnOverAnotherOnly) {
  const TestPanel counters(canvas, [] { return Label("counter", "1240").At(kTopLeft); }, Level::Hud);
  const TestPanel world(canvas, [] { return Image("ui/plus", 200).At(kBottomRight); }, Level::Hud);
  EXPECT_EQ(Audit(canvas), std::vector<std::string>{});
  // Opened last and in the same corner as the counter, with all three panels on one level, so it
  // is drawn over the counter. The image in the opposite corner touches neither.
  const TestPanel forecast(canvas, [] { return Image("ui/plus", 120).At(kTopLeft); }, Level::Hud);
  const std::vector<std::string> found = Audit(canvas);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0].starts_with("covers another panel")) << found[0];
}

TEST_F(CanvasTest, TheAuditFindsAListLeftPartWayButNotOneThePlayerMoved) {
  const auto list = [] {
    Nodes rows;
    for (int i = 0; i < 30; ++i) rows.Add(Label("row" + std::to_string(i), "Row " + std::to_string(i)).Size(60));
    return Scroll("list", Column(rows)).Height(400).Width(600);
  };
  const TestPanel panel(canvas, list);
  auto& scroll = *canvas.Find("list")->Enclosing<Scroll>();
  // Starts a glide and doesn't jump, so the audit on the next line meets a list still in motion.
  scroll.ScrollBy(130);
  EXPECT_EQ(Audit(canvas), std::vector<std::string>{}) << "not while it glides";
  // Gives the glide time to end; the list then rests where a row is cut, and no player put it
  // there.
  for (int i = 0; i < 60; ++i) Frame();
  const std::vector<std::string> found = Audit(canvas);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0].starts_with("a list cuts")) << found[0];

  Drag(CentreOf("list"), CentreOf("list") + Vec2{0, -40});
  // These frames matter as much as the drag: without them an empty result could come from the list
  // still moving.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Audit(canvas), std::vector<std::string>{});
}

TEST(RichText, WhatAPlayerTypedOpensAndClosesNoTag) {
  // The typed part gives 9 letters, the 8 of "</color>" and a mark for the byte 0xFF, which is
  // never valid in UTF-8; "!" makes 10. Letter 8 still has the colour because the typed tag closed
  // nothing, and letter 9 has none because the real tag did.
  const std::vector<Letter> letters = ParseRichText("<color=red>" + Literal("</color>\xFF") + "</color>!");
  ASSERT_EQ(letters.size(), 10u);
  EXPECT_EQ(letters[0].character, U'<');
  EXPECT_EQ(letters[8].character, kReplacementMark);
  EXPECT_TRUE(letters[8].color && !letters[9].color);
}

TEST_F(CanvasTest, AnAnimationsEventPlaysItsSoundWhenItsTimeComes) {
  AudioSource sound(engine.audio, engine.audio.effects);
  const AnimationClip clip{.events = {{0.5f, "PlayClipFromArray"}}};
  Animator animator(0);
  // With a single clip in the array there is no doubt which sound the event plays.
  animator.onEvent = AnimSoundEvents{.sound = sound, .decoration = engine.decoration, .clipsArray = {"ui/click"}};
  animator.Play(clip);
  animator.Advance(0.4f);
  EXPECT_FALSE(sound.IsSounding());
  // The steps add up: 0.4 is short of the event at 0.5, and 0.4 + 0.2 = 0.6 is past it.
  animator.Advance(0.2f);
  EXPECT_TRUE(sound.IsSounding());
}

TEST_F(CanvasTest, MapTreesStayNearTheirPlaces) {
  std::vector<Pose> trees(50, Pose{.offset = {100, 0}});
  RandomMapTree(trees, engine.decoration);
  // 7.5 give or take 7.5 means a distance of 0 to 15 from the place given.
  for (const Pose& tree : trees) EXPECT_NEAR((tree.offset - Vec2{100, 0}).Length(), 7.5f, 7.5f);
  // All the trees start from one place, so two different offsets show that they were really moved.
  EXPECT_NE(trees[0].offset, trees[1].offset);
}

}  // namespace
}  // namespace dunmere::ui
