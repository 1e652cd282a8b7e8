/*
 * Empties SDL's event queue and turns what the game understands into its own events, in the order
 * they came. An SDL event gives one event or none: `Translate` chooses by type and passes keys to
 * `TranslateKey`, which looks for paste and F11 before it consults the key table. Pointer
 * positions are scaled from window points to pixels on the way.
 */
#include "engine/input/SdlEvents.h"

#include <SDL.h>

#include <optional>

namespace dunmere {
namespace {

using Kind = InputEvent::Kind;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_SPACE: return Key::Space;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_s: return Key::S;
    case SDLK_w: return Key::W;
    default: return Key::None;
  }
}

InputEvent Paste() {
  char* clipboard = SDL_GetClipboardText();
  InputEvent pasted{.kind = Kind::Text, .text = clipboard ? clipboard : ""};
  // SDL hands over ownership of the text, which has been copied into the event by now. Freeing
  // null does nothing.
  SDL_free(clipboard);
  return pasted;
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.type == SDL_KEYDOWN;
  // The scancode also finds the key by its place, for layouts where it bears another letter.
  const bool isV = event.keysym.sym == SDLK_v || event.keysym.scancode == SDL_SCANCODE_V;
  if (isDown && isV && (event.keysym.mod & KMOD_CTRL)) return Paste();
  if (event.keysym.sym == SDLK_F11) {
    // Holding F11 must not flip the window back and forth, so only the first press counts.
    if (!isDown || event.repeat) return std::nullopt;
    return InputEvent{.kind = Kind::ToggleFullscreen};
  }
  const Key key = KeyOf(event.keysym.sym);
  // A held Escape or Enter acts once, while arrows and Backspace go on repeating.
  if (key == Key::None || (event.repeat && (key == Key::Escape || key == Key::Enter))) return std::nullopt;
  return InputEvent{.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key};
}

std::optional<InputEvent> Translate(const SDL_Event& event, float pixelsPerPoint) {
  const auto at = [&](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint; };
  switch (event.type) {
    case SDL_QUIT: return InputEvent{Kind::CloseWindow};
    case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY),
                        event.wheel.preciseX - event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<InputEvent> PollSdlEvents(float pixelsPerPoint) {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event, pixelsPerPoint)) events.push_back(std::move(*translated));
  }
  return events;
}

}  // namespace dunmere
