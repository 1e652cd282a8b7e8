#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"
#include "engine/input/InputEvent.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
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

  /// Frees the textures that have not been drawn since the last call. For scene changes.
  void ReleaseUnused();

  /// The pixels that the last picture painted, counted once for each triangle that covers them: the cost of drawing
  /// it with a software renderer. Drawn textures that were brought up to date for it are included.
  struct Fill {
    double blended = 0;
    double opaque = 0;
  };
  const Fill& LastFill() const { return fill_; }

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    /// Of the `Texture`, which may have been freed and another made in its place.
    std::uint64_t id = 0;
    Vec2 size;
    int revision = -1;
    bool isUsed = false;
    bool hasMipmaps = false;
    /// Whether the smaller copies are being sampled.
    bool isShrinking = false;
    /// Atlas pages, which outlive the screen, are told when they leave it.
    Texture* page = nullptr;
    /// Of a drawn texture, in its pixels: the parts that cover what is under them, and those that let it show.
    /// Wholly clear parts are in neither, and are not drawn.
    std::vector<Rect> opaque;
    std::vector<Rect> seeThrough;
  };

  void Open(Mode mode, Vec2 windowSize);
  void Close();
  void Clear(std::uint8_t opacity);
  /// `origin` is the pixel of the list that falls on the target's top left corner.
  void Render(const DrawList& list, Vec2 origin = {});
  /// A drawn texture, as its parts.
  void RenderDrawn(const DrawList& list, const DrawList::Batch& batch, const Uploaded& uploaded, Vec2 origin);
  void RenderGeometry(const std::vector<SDL_Vertex>& corners, SDL_Texture* texture, bool isOpaque, const Rect& clip);
  Uploaded& Upload(Texture& texture);
  void DrawInto(Uploaded& uploaded, const Texture& texture);
  /// Sorts the parts of the drawn texture that is the target.
  void Divide(Uploaded& uploaded);
  void Shrink(Uploaded& uploaded, bool isShrinking);
  void Forget(Uploaded& uploaded);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<Texture*, Uploaded> uploaded_;
  Fill fill_;
};

}  // namespace dunmere
