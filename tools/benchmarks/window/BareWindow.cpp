// A window that shows nothing: the floor under the game's own cost of drawing. It opens the way the game's screen
// does (the same renderer, hints and window flags), then clears and presents a black frame 30 times a second.
//
//     bare_window [--size 1280x720] [--seconds 10]
//
// With no size it takes the game's default share of the desktop. After its first picture it says "showing window"
// on the error stream, as `dunmere --verbose` says "showing" for each scene, so that a launch can be timed the same
// way. On leaving it prints how long presenting took.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

SDL_Point DefaultSize() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int unit = static_cast<int>(std::floor(std::min(desktop.w / 16.f, desktop.h / 9.f) * 0.85f));
  return {16 * unit, 9 * unit};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("A bare window, presenting a cleared frame at 30 fps.");
  std::pair<int, int> size;
  double seconds = 10;
  app.add_option("--size", size, "The window's size, such as 1280x720")->delimiter('x');
  app.add_option("--seconds", seconds, "How long to run; it also stops on closing the window");
  CLI11_PARSE(app, argc, argv);

  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  const SDL_Point shape = size.first > 0 ? SDL_Point{size.first, size.second} : DefaultSize();
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.x, shape.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }

  using Pace = std::chrono::steady_clock;
  constexpr auto kFrame = Pace::duration(std::chrono::seconds(1)) / 30;
  const auto end = Pace::now() + std::chrono::duration_cast<Pace::duration>(std::chrono::duration<double>(seconds));
  std::vector<double> presents;
  bool isOpen = true;
  for (Pace::time_point due = Pace::now(); isOpen && due < end; std::this_thread::sleep_until(due)) {
    for (SDL_Event event; SDL_PollEvent(&event);) isOpen = isOpen && event.type != SDL_QUIT;
    const auto start = Pace::now();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    presents.push_back(std::chrono::duration<double, std::milli>(Pace::now() - start).count());
    if (presents.size() == 1) std::fprintf(stderr, "showing window\n");
    due = std::max(due + kFrame, Pace::now());
  }

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  std::ranges::sort(presents);
  std::printf("%dx%d: presented %zu frames, median %.2f ms\n", width, height, presents.size(),
              presents.empty() ? 0 : presents[presents.size() / 2]);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
