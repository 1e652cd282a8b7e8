/*
 * Checks that a window's size and state survive being stored in preferences, and that F11 switches
 * full screen. The screen test pushes key events into SDL's queue, and they take effect when
 * PollEvents reads them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/draw/Screen.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

using State = WindowPlace::State;

TEST(WindowPlace, ComesBackFromThePreferencesOrFallsBackToTheDefault) {
  struct Case {
    int width, height, state;
    WindowPlace expected;
  };
  // States 1 and 2 are read as maximised and full screen, while an unknown one such as 7 becomes
  // normal and keeps its size.
  for (const Case test :
       {Case{1280, 800, 2, {{1280, 800}, State::Fullscreen}}, Case{1500, 1000, 1, {{1500, 1000}, State::Maximised}},
        // Too small to read, or never stored: the desktop decides.
        Case{300, 200, 0, {{}, State::Normal}}, Case{0, 0, 0, {{}, State::Normal}},
        Case{1280, 720, 7, {{1280, 720}, State::Normal}}}) {
    TempFolder folder;
    Preferences preferences(folder.Path() / "preferences.json");
    preferences.SetInt("WindowWidth", test.width);
    preferences.SetInt("WindowHeight", test.height);
    preferences.SetInt("WindowState", test.state);
    EXPECT_EQ(WindowPlace::Stored(preferences), test.expected) << test.width << "x" << test.height;
  }
  TempFolder folder;
  Preferences preferences(folder.Path() / "preferences.json");
  const WindowPlace place{{1024, 1280}, State::Maximised};
  place.Store(preferences);
  EXPECT_EQ(WindowPlace::Stored(preferences), place);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DUNMERE_NO_DISPLAY_DRIVERS
#endif
#endif

TEST(Screen, F11SwitchesFullScreenAndKeepsTheWindowsSize) {
#ifdef DUNMERE_NO_DISPLAY_DRIVERS
  GTEST_SKIP() << "the display drivers leak, which the sanitisers report";
#endif
  Screen screen(Screen::Mode::Offscreen);
  const WindowPlace windowed = screen.Place();
  ASSERT_EQ(windowed.state, State::Normal);
  const auto pressF11 = [] {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&event);
    // Released as well, so that the second press does not look like a held key.
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
  };
  pressF11();
  // The screen uses F11 up itself and does not pass it on.
  EXPECT_TRUE(screen.PollEvents().empty());
  // The place keeps the windowed size, not that of the full screen, so there is a size to return
  // to.
  EXPECT_EQ(screen.Place(), (WindowPlace{windowed.size, State::Fullscreen}));
  pressF11();
  EXPECT_TRUE(screen.PollEvents().empty());
  EXPECT_EQ(screen.Place(), windowed);
}

}  // namespace
}  // namespace dunmere
