#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Preferences.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"
#include "engine/input/InputEvent.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace dunmere {

/// How a window lies on the desktop, to be given back to it at the next start.
struct WindowPlace {
  enum class State { Normal, Maximised, Fullscreen };

  /// In desktop points, as the window is when neither maximised nor full screen. None: most of the desktop.
  Vec2 size;
  State state = State::Normal;

  /// What the preferences keep, or the default place where they keep none that makes sense.
  static WindowPlace Stored(const Preferences& preferences);
  void Store(Preferences& preferences) const;
  bool operator==(const WindowPlace&) const = default;
};

/// Turns draw lists into pixels, and is where input comes from. Destroy it before the textures that it drew.
class Screen {
 public:
  enum class Mode {
    Window,     ///< Fatal when there is no display.
    Offscreen,  ///< Needs no display; for `Capture` only.
  };

  /// Below this a window may not shrink, in desktop points: the game is laid out for 1920 x 1080 and scaled to fit,
  /// and at half that its smallest text is 14 pixels high.
  static constexpr Vec2 kSmallestWindow{960, 540};

  explicit Screen(Mode mode, WindowPlace place = {});
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  /// In real pixels, also on a dense display.
  Vec2 Size() const;
  /// F11 among them switches between full screen and a window, and is not passed on.
  std::vector<InputEvent> PollEvents();

  void ToggleFullscreen();
  WindowPlace Place() const;

  /// Draws again the parts of the kept picture that differ from the last one, and shows those. False when nothing
  /// differed, and so nothing was shown anew. Off screen the picture is kept in a texture and never shown.
  bool Present(const DrawList& list);
  /// The whole picture, drawn anew.
  Bitmap Capture(const DrawList& list, Vec2 size);
  /// The kept picture, which the window shows.
  Bitmap Shown();

  /// Frees the textures that have not been drawn since the last call. For scene changes.
  void ReleaseUnused();

  /// The pixels that the last picture painted, counted once for each triangle that covers them: the cost of drawing
  /// it with a software renderer. Drawn textures that were brought up to date for it are included, and so is the
  /// clearing of the parts of a kept picture that are drawn again, but not that of a whole picture.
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
    /// Of a drawn texture: the pixels of the screen that it was drawn for, and the footprints of its drawing, so that
    /// one that covers all its pixels is drawn again only where it changed.
    Rect area;
    std::vector<Footprint> drawn;
    /// Its parts that were drawn since a present last showed it, in its pixels.
    std::vector<Rect> changed;
  };

  /// Where the picture is kept from one present to the next.
  enum class Keeping {
    /// In a texture, copied whole to the window to be shown.
    Texture,
    /// In the window's back buffer, whose changed parts are copied to the window (`GLX_MESA_copy_sub_buffer`, which
    /// software renderers offer): it is never swapped, so it holds what was drawn in it.
    BackBuffer,
  };
  /// OpenGL's, which SDL does not wrap.
  struct Gl;

  void Open(Mode mode, const WindowPlace& place);
  /// Keeps the picture in the window itself where the driver allows it.
  void ChooseKeeping();
  static int NoteExposure(void* screen, SDL_Event* event);
  /// Keeps the size of a window that is neither maximised nor full screen.
  void NoteNormalSize();
  void Close();
  void Clear(std::uint8_t opacity);
  /// `origin` is the pixel of the list that falls on the target's top left corner. With `within`, only what falls in
  /// those pixels of the target is drawn.
  void Render(const DrawList& list, Vec2 origin = {});
  void Render(const DrawList& list, const std::vector<DrawList::Batch>& batches, Vec2 origin, const Rect* within,
              std::size_t from = 0);
  /// Clears `part` to black of this opacity and draws it again, or draws it from the last batch that covers it.
  void RenderPart(const DrawList& list, const std::vector<DrawList::Batch>& batches, Vec2 origin, const Rect& part,
                  std::uint8_t opacity);
  /// Whether the batch covers the whole of `part` with opaque pixels.
  bool Covers(const DrawList& list, const DrawList::Batch& batch, Vec2 origin, const Rect& part);
  /// A drawn texture, as its parts.
  void RenderDrawn(const DrawList& list, const DrawList::Batch& batch, const Uploaded& uploaded, Vec2 origin,
                   const Rect* within);
  /// Makes sure that the kept picture has this size. False when it was made anew, and so holds nothing yet.
  bool Keep(Vec2 size);
  /// Copies the kept picture, or those parts of it, to the window.
  void Show(const std::vector<Rect>& parts);
  void RenderGeometry(const std::vector<SDL_Vertex>& corners, SDL_Texture* texture, bool isOpaque, const Rect& clip);
  Uploaded& Upload(Texture& texture);
  /// Brings the drawn textures that `list` shows up to date, and adds where they changed, in the target's pixels.
  void AddDrawnChanges(const DrawList& list, const std::vector<DrawList::Batch>& batches, Vec2 origin, Damage& damage);
  void DrawInto(Uploaded& uploaded, const Texture& texture);
  /// Sorts the parts of the drawn texture that is the target.
  void Divide(Uploaded& uploaded);
  void Shrink(Uploaded& uploaded, bool isShrinking);
  void Forget(Uploaded& uploaded);

  SDL_Window* window_ = nullptr;
  Vec2 normalSize_;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<Texture*, Uploaded> uploaded_;
  Fill fill_;

  bool isWindow_ = false;
  Keeping keeping_ = Keeping::Texture;
  std::unique_ptr<Gl> gl_;
  /// With `Keeping::Texture`.
  SDL_Texture* kept_ = nullptr;
  /// What the kept picture shows, none while it shows nothing of use.
  Vec2 keptSize_;
  std::vector<Footprint> keptFootprints_;
  /// Since the last present, the window has shown what it did not draw, such as after being covered.
  bool isExposed_ = true;
};

}  // namespace dunmere
