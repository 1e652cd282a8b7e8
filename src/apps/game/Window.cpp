#include "apps/game/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/Json.h"
#include "core/Log.h"

namespace dunmere {
namespace {

volatile std::sig_atomic_t widgetsAsked = 0;

void AskForWidgets(int /*signal*/) { widgetsAsked = 1; }

/// One line with the named widgets of the open panels, top panel last: each with its place in the window's pixels,
/// whether it is enabled, and whether a click at its centre reaches it (and not a panel over it).
void LogWidgets(ui::Canvas& canvas) {
  const float scale = canvas.Scale();
  Json all = Json::array();
  for (ui::Panel* panel : canvas.OpenPanels()) {
    for (ui::Widget* widget : panel->Widgets()) {
      if (widget->name.empty()) continue;
      const Vec2 corner = widget->rect.min * scale;
      const Vec2 size = widget->rect.Size() * scale;
      const ui::Widget* hit = canvas.WidgetAt(widget->rect.Centre());
      bool reached = false;
      for (; hit && !reached; hit = hit->Parent()) reached = hit == widget;
      all.push_back({{"name", widget->name},
                     {"rect", {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)}},
                     {"enabled", widget->IsEnabled()},
                     {"reached", reached}});
    }
  }
  Log("widgets {}", DumpJson(all));
}

}  // namespace

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

void Play(Game& game, Screen& screen, bool reportsStart) {
  using Pace = std::chrono::steady_clock;
  constexpr auto kFrame = Pace::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  // A slow machine skips pictures to keep the game's pace, but never so many that it seems to hang.
  constexpr int kMostFramesPerPicture = 4;

  if (reportsStart) std::signal(SIGUSR1, AskForWidgets);
  std::string shownScene;
  // How long each picture took to draw and show, for the log, and the frames that showed nothing new.
  std::vector<double> drawing;
  int unchanged = 0;
  for (Pace::time_point due = Pace::now(); !game.engine.IsQuitting(); std::this_thread::sleep_until(due)) {
    const std::vector<InputEvent> events = screen.PollEvents();
    game.engine.screenSize = screen.Size();
    game.Frame(events);
    due += kFrame;
    for (int frames = 1; frames < kMostFramesPerPicture && due < Pace::now() && !shownScene.empty(); ++frames) {
      game.Frame({});
      due += kFrame;
    }
    due = std::max(due, Pace::now());

    const bool isNewScene = std::exchange(shownScene, game.SceneName()) != game.SceneName();
    if (isNewScene) screen.ReleaseUnused();
    const Pace::time_point drawn = Pace::now();
    if (!screen.Present(game.Draw())) {
      ++unchanged;
    } else if (reportsStart) {
      drawing.push_back(std::chrono::duration<double, std::milli>(Pace::now() - drawn).count());
    }
    if (isNewScene && reportsStart) Log("showing {}", shownScene);
    if (widgetsAsked != 0) {
      widgetsAsked = 0;
      LogWidgets(game.canvas);
    }
  }
  if (!drawing.empty()) {
    std::ranges::sort(drawing);
    Log("drew {} pictures, median {:.2f} ms; {} frames showed nothing new", drawing.size(), drawing[drawing.size() / 2],
        unchanged);
  }
}

}  // namespace dunmere
