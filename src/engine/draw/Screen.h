#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"
#include "engine/input/InputEvent.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace dunmere {

/// Turns draw lists into pixels, and is where input comes from. Destroy it before the textures that it drew.
class Screen {
 public:
  enum class Mode {
    Window,     ///< Fatal when there is no display.
    Offscreen,  ///< Needs no display; for `Capture` only.
  };

  /// With no size, a window takes most of the desktop.
  explicit Screen(Mode mode, Vec2 windowSize = {});
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  /// In real pixels, also on a dense display.
  Vec2 Size() const;
  std::vector<InputEvent> PollEvents();

  void Present(const DrawList& list);
  Bitmap Capture(const DrawList& list, Vec2 size);

  /// Frees the atlas pages that have not been drawn since the last call. For scene changes.
  void ReleaseUnused();

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    Vec2 size;
    int revision = -1;
    bool isUsed = false;
  };

  void Open(Mode mode, Vec2 windowSize);
  void Close();
  void Render(const DrawList& list);
  const Uploaded& Upload(Texture& texture);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<Texture*, Uploaded> uploaded_;
};

}  // namespace dunmere
