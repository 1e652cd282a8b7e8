/*
 * Draws lists of triangles through SDL's OpenGL renderer and redraws just the areas that changed
 * since the last frame. `Present` brings drawn textures up to date, compares the list's footprints
 * with those of the frame before, and draws the damaged rectangles into a picture kept between
 * frames, which `Show` then copies to the window. That picture is a texture, or the back buffer
 * where GLX can copy parts of it. Textures reach the driver when a batch first needs them, and
 * `uploaded_` holds them until `ReleaseUnused` finds them idle. Where OpenGL is called directly,
 * SDL's queue is flushed first if order matters, and the bindings SDL relies on are put back.
 */
#include "engine/draw/Screen.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "core/Log.h"
#include "engine/draw/Texture.h"
#include "engine/input/SdlEvents.h"

namespace dunmere {
namespace {

// Reads SDL's last error at the moment it is called, so it has to come right after the call that
// failed, before another SDL call can replace the message.
[[noreturn]] void Fail(std::string_view action) {
  throw FatalError(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

// Colours are taken as already multiplied by their opacity: result = source + target * (1 - source
// opacity). A half opaque white of 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7. Opacity follows the
// same formula, so a texture drawn this way can itself be blended again by the same rule.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The largest 16:9 size within 85% of the usable desktop, in whole units so that the ratio stays
// exact. For 1920 x 1080 the unit is min(120, 120) * 0.85 = 102, which gives 1632 x 918. If SDL
// cannot tell the bounds, that same desktop size is assumed.
Vec2 ComfortableWindowSize() {
  constexpr float kShareOfDesktop = 0.85f;
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float unit = std::floor(std::min(desktop.w / 16.f, desktop.h / 9.f) * kShareOfDesktop);
  return Vec2{16, 9} * unit;
}

// Finds the function at run time, which needs a current OpenGL context. `Function` must match the
// real signature, as the cast checks nothing.
template <class Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// A drawn texture is shown in squares of this many pixels, each opaque, see-through or left out.
constexpr int kPart = 16;

/// Beyond this level, neighbours on an atlas page would bleed in.
constexpr int kSmallestMipmap = 2;

/// Each pixel is the mean of four. Quicker than having a software driver do it.
Bitmap Halved(const Bitmap& large) {
  // Adds two of a pixel's four bytes at once, each with a spare byte above it. Four bytes add up
  // to at most 1020, which fits in those 16 bits, so no channel spills into the next. The shift of
  // 0 or 8 picks which pair is averaged.
  constexpr std::uint32_t kEveryOtherByte = 0x00FF00FF;
  Bitmap small = Bitmap::Blank(large.width / 2, large.height / 2);
  for (int y = 0; y < small.height; ++y) {
    const std::uint32_t* upper = &large.pixels[2 * y * large.width];
    const std::uint32_t* lower = upper + large.width;
    for (int x = 0; x < small.width; ++x) {
      const auto mean = [&](int shift) {
        const auto two = [&](std::uint32_t pixel) { return pixel >> shift & kEveryOtherByte; };
        const std::uint32_t sum = two(upper[2 * x]) + two(upper[2 * x + 1]) + two(lower[2 * x]) + two(lower[2 * x + 1]);
        // The mask drops the bits that the division by four pushes down from the upper sum into
        // the lower lane. The mean is rounded down: 255, 255, 255 and 254 add up to 1019 and give
        // 254.
        return (sum >> 2 & kEveryOtherByte) << shift;
      };
      small.pixels[y * small.width + x] = mean(0) | mean(8);
    }
  }
  return small;
}

/// Art is baked large enough for portraits and dense screens, and would shimmer when drawn small. SDL has no mipmaps,
/// and adding them to a texture of full size makes the driver allocate it twice. So SDL's texture is a single pixel,
/// and gets its real size here; triangles address it from 0 to 1 either way.
void FillWithMipmaps(SDL_Texture* texture, const Bitmap& bitmap) {
  const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
  const auto store = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
  const auto fill = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
  if (!set || !store || !fill || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
    Fail("use OpenGL's textures");
  }
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.35f);
  // Bilinear until a picture is drawn small enough to need the smaller copies (`Screen::Shrink`).
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // SDL may have left another row length from an upload of its own, and the rows here are packed
  // without gaps.
  store(GL_UNPACK_ROW_LENGTH, 0);
  Bitmap smaller;
  for (int level = 0; level <= kSmallestMipmap; ++level) {
    // Each level is made from the one before, so `smaller` is both input and output; `Halved`
    // returns a new bitmap before the old one is replaced. A page of 2048 pixels gets copies of
    // 1024 and 512.
    if (level > 0) smaller = Halved(level == 1 ? bitmap : smaller);
    const Bitmap& own = level == 0 ? bitmap : smaller;
    fill(GL_TEXTURE_2D, level, GL_RGBA8, own.width, own.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, own.pixels.data());
  }
  SDL_GL_UnbindTexture(texture);
}

/// Twice the area of the part of a triangle that lies within `clip`.
float TwiceAreaWithin(const std::array<Vec2, 3>& triangle, const Rect& clip) {
  const auto twiceArea = [](std::span<const Vec2> polygon) {
    // The shoelace formula. The sign depends on which way round the corners run, so the absolute
    // value is taken and both directions count alike.
    float sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i];
      const Vec2 b = polygon[(i + 1) % polygon.size()];
      sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum);
  };
  // Most of the work is saved here when the triangle lies wholly inside, as nothing is cut and no
  // vector is allocated.
  if (std::ranges::all_of(triangle, [&](Vec2 corner) { return clip.Contains(corner); })) return twiceArea(triangle);

  // Cut by each of the clip's four edges in turn.
  std::vector<Vec2> polygon(triangle.begin(), triangle.end());
  std::vector<Vec2> cut;
  for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
    // Edges 0 to 3 are the left, top, right and bottom: even ones limit x, odd ones y, and the
    // first two are lower limits. Each pass keeps the corners on the inner side and adds a point
    // where a side crosses the limit.
    const bool isX = edge % 2 == 0;
    const float limit = edge < 2 ? (isX ? clip.min.x : clip.min.y) : (isX ? clip.max.x : clip.max.y);
    const auto inside = [&](Vec2 p) { return edge < 2 ? (isX ? p.x : p.y) >= limit : (isX ? p.x : p.y) <= limit; };
    cut.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i];
      const Vec2 b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) cut.push_back(a);
      if (inside(a) != inside(b)) {
        // Runs only when `a` and `b` lie on different sides of the limit, so the divisor is not
        // zero. From x = -2 to x = 6 with the limit at 0, t = -2 / -8 = 0.25, and the new point
        // has x = -2 + 8 * 0.25 = 0.
        const float t = ((isX ? a.x : a.y) - limit) / ((isX ? a.x : a.y) - (isX ? b.x : b.y));
        cut.push_back(a + (b - a) * t);
      }
    }
    std::swap(polygon, cut);
  }
  return polygon.size() < 3 ? 0 : twiceArea(polygon);
}

// Rounds the edges and derives the size from them, so that rectangles that share an edge still
// share it in pixels. From 0.4 to 10.6 becomes 0 to 11, and a neighbour from 10.6 to 20.4 starts
// at 11. Rounding the width of 10.2 by itself would leave a gap of one pixel.
SDL_Rect ToSdl(const Rect& rect) {
  const int x = RoundToInt(rect.min.x);
  const int y = RoundToInt(rect.min.y);
  return {x, y, RoundToInt(rect.max.x) - x, RoundToInt(rect.max.y) - y};
}

/// Two triangles that cover `rect`.
std::vector<SDL_Vertex> Covering(const Rect& rect, SDL_Color color) {
  const auto at = [&](float x, float y) { return SDL_Vertex{{x, y}, color, {0, 0}}; };
  return {at(rect.min.x, rect.min.y), at(rect.max.x, rect.min.y), at(rect.max.x, rect.max.y),
          at(rect.min.x, rect.min.y), at(rect.max.x, rect.max.y), at(rect.min.x, rect.max.y)};
}

// Finds `word` only between spaces or the ends of `list`. A plain search would also accept a
// longer name that merely starts with it, so after such a hit the search goes on one character
// further.
bool HasWord(std::string_view list, std::string_view word) {
  for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

}  // namespace

struct Screen::Gl {
  // The framebuffer that the kept texture is read through, to copy it to the window.
  using GenFramebuffers = void(APIENTRY*)(GLsizei, GLuint*);
  using BindFramebuffer = void(APIENTRY*)(GLenum, GLuint);
  using FramebufferTexture = void(APIENTRY*)(GLenum, GLenum, GLenum, GLuint, GLint);
  using BlitFramebuffer = void(APIENTRY*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
  GenFramebuffers genFramebuffers = GlFunction<GenFramebuffers>("glGenFramebuffers");
  // Not part of what `CanCopy` asks for, since `Close` does without it when it is null.
  GenFramebuffers deleteFramebuffers = nullptr;
  BindFramebuffer bindFramebuffer = GlFunction<BindFramebuffer>("glBindFramebuffer");
  FramebufferTexture framebufferTexture = GlFunction<FramebufferTexture>("glFramebufferTexture2D");
  BlitFramebuffer blitFramebuffer = GlFunction<BlitFramebuffer>("glBlitFramebuffer");
  decltype(&glGetIntegerv) getIntegerv = GlFunction<decltype(&glGetIntegerv)>("glGetIntegerv");
  decltype(&glIsEnabled) isEnabled = GlFunction<decltype(&glIsEnabled)>("glIsEnabled");
  decltype(&glEnable) enable = GlFunction<decltype(&glEnable)>("glEnable");
  decltype(&glDisable) disable = GlFunction<decltype(&glDisable)>("glDisable");
  GLuint framebuffer = 0;

  // GLX's, given opaque types so that no X11 header is needed.
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  void* display = nullptr;
  unsigned long drawable = 0;
  CopySubBuffer copySubBuffer = nullptr;

  // True when the functions that `Keep` and `Show` call without a check of their own are all
  // there. `Open` insists on it for a window; a screen without one does not copy to a window and
  // can do without them.
  bool CanCopy() const {
    return genFramebuffers && bindFramebuffer && framebufferTexture && blitFramebuffer && getIntegerv && isEnabled &&
           enable && disable;
  }
};

// Stored numbers may be out of range, so the size and the state are each checked and otherwise
// left at the default. The state is checked as a number before the cast, so that no value outside
// the enumeration gets in.
WindowPlace WindowPlace::Stored(const Preferences& preferences) {
  const Vec2 size{static_cast<float>(preferences.GetInt("WindowWidth")),
                  static_cast<float>(preferences.GetInt("WindowHeight"))};
  const int state = preferences.GetInt("WindowState");
  WindowPlace place;
  // A size from another desktop may be too large for this one; SDL keeps a window on the desktop.
  if (size.x >= Screen::kSmallestWindow.x && size.y >= Screen::kSmallestWindow.y) place.size = size;
  if (state >= 0 && state <= static_cast<int>(State::Fullscreen)) place.state = static_cast<State>(state);
  return place;
}

void WindowPlace::Store(Preferences& preferences) const {
  preferences.SetInt("WindowWidth", RoundToInt(size.x));
  preferences.SetInt("WindowHeight", RoundToInt(size.y));
  preferences.SetInt("WindowState", static_cast<int>(state));
}

// A constructor that throws gets no destructor call, so whatever `Open` had made by then is
// released here before the error goes on. `Close` therefore has to cope with a screen that is only
// partly open.
Screen::Screen(Mode mode, WindowPlace place) {
  try {
    Open(mode, place);
  } catch (...) {
    Close();
    throw;
  }
}

Screen::~Screen() { Close(); }

// The order matters: SDL reads the driver hints when the video system and the renderer start, the
// renderer brings the OpenGL context, and looking up the functions in `Gl` needs that context to
// be current.
void Screen::Open(Mode mode, const WindowPlace& place) {
  const bool isWindow = mode == Mode::Window;
  if (!isWindow) {
    // With this priority the hint also wins over a video driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Naming a render driver makes SDL turn batching off by default, so it is asked for explicitly.
  // It is also why direct calls to OpenGL have to flush the queue first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open the display");

  // With no display, SDL quietly falls back to drawing into memory.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (isWindow && (driver == "offscreen" || driver == "dummy")) {
    throw FatalError("there is no display to open a window on (are DISPLAY and WAYLAND_DISPLAY unset?)");
  }

  const Vec2 wanted = place.size == Vec2{} ? ComfortableWindowSize() : place.size;
  // Without a window the size hardly matters: `Present` then takes the size from the list and
  // draws into a kept texture of that size, not into this small surface.
  normalSize_ =
      !isWindow ? Vec2{16, 16} : Vec2{std::max(wanted.x, kSmallestWindow.x), std::max(wanted.y, kSmallestWindow.y)};
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (place.state == WindowPlace::State::Maximised) flags |= SDL_WINDOW_MAXIMIZED;
  if (place.state == WindowPlace::State::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Dunmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(normalSize_.x),
                             RoundToInt(normalSize_.y), flags);
  if (!window_) Fail("open a window");
  if (isWindow) SDL_SetWindowMinimumSize(window_, RoundToInt(kSmallestWindow.x), RoundToInt(kSmallestWindow.y));
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  // Setting the blend mode also tests it, as SDL refuses a custom mode that the renderer cannot
  // do. Failing here is clearer than wrong colours later.
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) != 0) Fail("draw with OpenGL");
  isWindow_ = isWindow;
  gl_ = std::make_unique<Gl>();
  gl_->deleteFramebuffers = GlFunction<Gl::GenFramebuffers>("glDeleteFramebuffers");
  if (isWindow && !gl_->CanCopy()) Fail("copy a picture to the window");
  ChooseKeeping();
  SDL_AddEventWatch(NoteExposure, this);
}

// Switches to keeping the picture in the back buffer when GLX can copy parts of it to the window.
// Such a copy does not swap, so the back buffer keeps its contents and an extra texture is spared.
// Any early return leaves `keeping_` as it was, and it is set last, once the display, drawable and
// function are in place.
void Screen::ChooseKeeping() {
  if (!isWindow_ || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
  using Current = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
  using QueryExtensions = const char* (*)(void* display, int screen);
  constexpr int kGlxScreen = 0x800C;
  const auto display = GlFunction<Current>("glXGetCurrentDisplay");
  const auto context = GlFunction<Current>("glXGetCurrentContext");
  const auto drawable = GlFunction<CurrentDrawable>("glXGetCurrentDrawable");
  const auto queryContext = GlFunction<QueryContext>("glXQueryContext");
  const auto queryExtensions = GlFunction<QueryExtensions>("glXQueryExtensionsString");
  const auto copySubBuffer = GlFunction<Gl::CopySubBuffer>("glXCopySubBufferMESA");
  // SDL may well draw through EGL, and then no GLX context is current.
  if (!display || !context || !drawable || !queryContext || !queryExtensions || !copySubBuffer) return;
  void* const current = display();
  void* const currentContext = context();
  int screen = 0;
  // GLX reports success as 0. The extension string belongs to an X screen, so the context is asked
  // which screen it is on.
  if (!current || !currentContext || queryContext(current, currentContext, kGlxScreen, &screen) != 0) return;
  const char* const extensions = queryExtensions(current, screen);
  // A function pointer alone proves little, because GLX may return one for a function the driver
  // does not support. The extension has to be listed too.
  if (!extensions || !HasWord(extensions, "GLX_MESA_copy_sub_buffer") || !drawable()) return;
  gl_->display = current;
  gl_->drawable = drawable();
  gl_->copySubBuffer = copySubBuffer;
  keeping_ = Keeping::BackBuffer;
}

// SDL calls this as an event is added, apart from the polling in `PollEvents`. The flag stays set
// until the next `Present` shows the whole picture, so an exposure between two frames is not lost.
// The window's number is compared because another screen in the process gets its events through
// the same watch. SDL ignores the result of a watch.
int Screen::NoteExposure(void* screen, SDL_Event* event) {
  auto& self = *static_cast<Screen*>(screen);
  if (event->type == SDL_WINDOWEVENT && self.window_ && event->window.windowID == SDL_GetWindowID(self.window_) &&
      (event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_SHOWN ||
       event->window.event == SDL_WINDOWEVENT_RESTORED)) {
    self.isExposed_ = true;
  }
  return 0;
}

// Also runs after a failed `Open`, hence the checks. The watch goes first, so that no event
// reaches a screen being taken apart. Textures and the framebuffer go before the renderer, whose
// context they belong to, and the renderer goes before its window.
void Screen::Close() {
  SDL_DelEventWatch(NoteExposure, this);
  for (auto& [texture, uploaded] : uploaded_) Forget(uploaded);
  if (gl_ && gl_->framebuffer && gl_->deleteFramebuffers) gl_->deleteFramebuffers(1, &gl_->framebuffer);
  if (kept_) SDL_DestroyTexture(kept_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // Paired with the opening, so that another screen of the same process keeps the display.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In pixels, which on a dense display outnumber the window's points. At least 1 each way, so that
// a size of zero does not reach callers that divide by it or create a texture from it.
Vec2 Screen::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

std::vector<InputEvent> Screen::PollEvents() {
  int points = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  // Events come in the window's points and the pictures are in pixels, so the ratio is passed
  // along: 2560 pixels across 1280 points give 2.
  std::vector<InputEvent> events = PollSdlEvents(Size().x / static_cast<float>(std::max(points, 1)));
  const auto toggles = std::ranges::remove(events, InputEvent::Kind::ToggleFullscreen, &InputEvent::kind);
  // After the removal the elements at the end have unspecified values, so only their number is
  // used: one switch for each request, and two in one frame cancel out.
  for (auto toggle = toggles.begin(); toggle != toggles.end(); ++toggle) ToggleFullscreen();
  events.erase(toggles.begin(), toggles.end());
  NoteNormalSize();
  return events;
}

// The size is noted before the switch, because once the window is full screen its size says
// nothing about the one to return to.
void Screen::ToggleFullscreen() {
  NoteNormalSize();
  const bool isFull = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    return Log("cannot {} full screen: {}", isFull ? "leave" : "go", SDL_GetError());
  }
  // Not every desktop gives a window back its size.
  if (isFull && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
    SDL_SetWindowSize(window_, RoundToInt(normalSize_.x), RoundToInt(normalSize_.y));
  }
}

// Leaves `normalSize_` alone while the window is full screen, maximised or minimised, so that it
// stays the last size of the plain window. `Place` hands it out for storing and `ToggleFullscreen`
// restores it.
void Screen::NoteNormalSize() {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) {
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width > 0 && height > 0) normalSize_ = {static_cast<float>(width), static_cast<float>(height)};
}

WindowPlace Screen::Place() const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // Full screen is tested first, because a window that was maximised before may carry both flags.
  const WindowPlace::State state = flags & SDL_WINDOW_FULLSCREEN_DESKTOP ? WindowPlace::State::Fullscreen
                                   : flags & SDL_WINDOW_MAXIMIZED        ? WindowPlace::State::Maximised
                                                                         : WindowPlace::State::Normal;
  return {.size = normalSize_, .state = state};
}

// Returns false, with nothing drawn or copied, when the picture is unchanged and the window needs
// no repair. An exposed window with no damage is still shown again from the kept picture.
bool Screen::Present(const DrawList& list) {
  fill_ = {};
  const Vec2 size = isWindow_ ? Size() : list.ScreenSize();
  const std::vector<DrawList::Batch> batches = list.Batches();
  std::vector<Footprint> footprints = list.Footprints();
  Damage damage(size);
  // Has to run before the render target is chosen below: it uploads textures, which may draw into
  // them, and what changed inside a texture does not show in this list's own footprints.
  AddDrawnChanges(list, batches, {}, damage);
  // A list laid out for another size, as while the window is being resized, is drawn whole until they agree.
  if (!Keep(size) || list.ScreenSize() != size) {
    damage.AddWhole();
  } else {
    damage.AddAll(ChangedAreas(keptFootprints_, footprints));
  }
  // Stored even when the whole is drawn, since the next frame is compared with this one.
  keptFootprints_ = std::move(footprints);
  const std::vector<Rect> parts = damage.Rectangles();
  if (parts.empty() && !(isWindow_ && isExposed_)) return false;

  if (SDL_SetRenderTarget(renderer_, keeping_ == Keeping::Texture ? kept_ : nullptr) != 0) Fail("draw a picture");
  for (const Rect& part : parts) {
    if (part == damage.Screen()) {
      Clear(255);
      Render(list, batches, {}, nullptr);
    } else {
      RenderPart(list, batches, {}, part, 255);
    }
  }
  // An exposed window may have lost areas that did not change, so all of it is copied, though only
  // the damaged parts were drawn again.
  if (isWindow_) Show(isExposed_ ? std::vector{damage.Screen()} : parts);
  isExposed_ = false;
  return true;
}

// Returns true only when the picture of the last frame is still there at this size. Otherwise it
// prepares a place for a new one and returns false, upon which `Present` draws everything.
bool Screen::Keep(Vec2 size) {
  const bool isKept = keptSize_ == size && (keeping_ == Keeping::BackBuffer || kept_);
  if (isKept) return true;
  keptSize_ = size;
  keptFootprints_.clear();
  if (keeping_ == Keeping::BackBuffer) return false;

  if (kept_) SDL_DestroyTexture(kept_);
  kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, RoundToInt(size.x),
                            RoundToInt(size.y));
  if (!kept_) Fail("create a texture to keep the picture in");
  if (!isWindow_) return false;
  // Read through a framebuffer of its own, to be copied to the window's.
  SDL_RenderFlush(renderer_);
  // SDL does not hand out OpenGL's name for a texture, so the texture is bound and the binding
  // read back. The name is then attached to the framebuffer that `Show` reads from, which has to
  // be done again for each new kept texture.
  GLint name = 0;
  GLint reading = 0;
  if (SDL_GL_BindTexture(kept_, nullptr, nullptr) != 0) Fail("use OpenGL's textures");
  gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &name);
  SDL_GL_UnbindTexture(kept_);
  if (!gl_->framebuffer) gl_->genFramebuffers(1, &gl_->framebuffer);
  // The framebuffer SDL had bound for reading is remembered and bound again below, as SDL does not
  // know of the change.
  gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, gl_->framebuffer);
  gl_->framebufferTexture(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(name), 0);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  return false;
}

// The queue is flushed first, because the copies go straight to the driver and would otherwise
// miss drawing that SDL still holds back.
void Screen::Show(const std::vector<Rect>& parts) {
  SDL_RenderFlush(renderer_);
  const int width = RoundToInt(keptSize_.x);
  const int height = RoundToInt(keptSize_.y);
  if (keeping_ == Keeping::BackBuffer) {
    // From the window's lower left corner.
    for (const Rect& part : parts) {
      const SDL_Rect pixels = ToSdl(part);
      // OpenGL counts rows from the bottom. In a window 1080 high, a part at y = 100 with a height
      // of 50 starts at 1080 - 100 - 50 = 930.
      gl_->copySubBuffer(gl_->display, gl_->drawable, pixels.x, height - pixels.y - pixels.h, pixels.w, pixels.h);
    }
    return;
  }
  if (SDL_SetRenderTarget(renderer_, nullptr) != 0) Fail("draw in the window");
  GLint window = 0;
  // Asks for the window's framebuffer, as it need not be number 0 on each platform.
  gl_->getIntegerv(GL_FRAMEBUFFER_BINDING, &window);
  // SDL keeps the scissor's state and sets it only when it changes.
  const bool isScissored = gl_->isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  // A scissor left over from the last clip would cut the blit as well. It is switched on again
  // afterwards, so that the real state matches what SDL believes it to be.
  if (isScissored) gl_->disable(GL_SCISSOR_TEST);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, gl_->framebuffer);
  gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(window));
  // The texture's first row is the top of the picture, the window's the bottom.
  gl_->blitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_->bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  if (isScissored) gl_->enable(GL_SCISSOR_TEST);
  SDL_RenderPresent(renderer_);
}

// The clip is lifted and stays so; `RenderGeometry` sets its own before it draws. An opacity of
// 255 gives a black ground for a picture, 0 an empty one for a texture.
void Screen::Clear(std::uint8_t opacity) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, opacity);
  SDL_RenderClear(renderer_);
}

// Draws the list afresh into a texture of its own and leaves the kept picture alone. Changes in
// drawn textures that get uploaded on the way stay in `changed`, so the next `Present` still finds
// them. The target is reset before the texture is destroyed on return.
Bitmap Screen::Capture(const DrawList& list, Vec2 size) {
  Bitmap shot = Bitmap::Blank(RoundToInt(size.x), RoundToInt(size.y));
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, shot.width, shot.height),
      SDL_DestroyTexture);
  if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) Fail("draw a screenshot");
  fill_ = {};
  Clear(255);
  Render(list);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), shot.width * 4) != 0) {
    Fail("read a screenshot");
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  return shot;
}

Bitmap Screen::Shown() {
  Bitmap shown = Bitmap::Blank(RoundToInt(keptSize_.x), RoundToInt(keptSize_.y));
  // A kept size of zero means there is no picture to read, and an empty bitmap is returned.
  if (shown.pixels.empty()) return shown;
  if (SDL_SetRenderTarget(renderer_, keeping_ == Keeping::Texture ? kept_ : nullptr) != 0 ||
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), shown.width * 4) != 0) {
    Fail("read the picture");
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  return shown;
}

void Screen::Render(const DrawList& list, Vec2 origin) { Render(list, list.Batches(), origin, nullptr); }

// Looks from the topmost batch down for one that hides all the rest within `part`, and starts
// drawing there. If there is none, the part is first filled with black of the given opacity.
void Screen::RenderPart(const DrawList& list, const std::vector<DrawList::Batch>& batches, Vec2 origin,
                        const Rect& part, std::uint8_t opacity) {
  // What lies under a batch that covers the whole part with opaque pixels is not drawn, nor cleared.
  for (std::size_t i = batches.size(); i-- > 0;) {
    if (Covers(list, batches[i], origin, part)) return Render(list, batches, origin, &part, i);
  }
  // SDL's own clear ignores the clip and would wipe the whole target, so the part is cleared with
  // two triangles. They are drawn as opaque, which replaces the pixels, so an opacity of 0 really
  // empties them.
  RenderGeometry(Covering(part, {0, 0, 0, opacity}), nullptr, true, part);
  Render(list, batches, origin, &part);
}

// Answers true only when `batch` surely hides everything below it in `part`. A false costs some
// drawing that will not be seen, while a wrong true would leave old pixels showing, so in doubt
// the answer is false.
bool Screen::Covers(const DrawList& list, const DrawList::Batch& batch, Vec2 origin, const Rect& part) {
  if (!batch.clip.Moved(-origin).Contains(part)) return false;
  const std::vector<DrawList::Vertex>& vertices = list.Vertices();
  // A drawn texture is shown as it is, whatever the batch's colours.
  if (batch.texture) {
    if (!batch.texture->Drawing() || !batch.texture->IsFilled()) return false;
    const auto found = uploaded_.find(batch.texture);
    if (found == uploaded_.end() || !found->second.texture) return false;
    const DrawList::Vertex& first = vertices[batch.indices.front()];
    return Rect{{}, found->second.size}.Moved(first.position - first.source - origin).Contains(part);
  }
  // Plain colour: one of its rectangles.
  if (!batch.isOpaque) return false;
  // Indices are taken in sixes, as two triangles each. Only single rectangles are considered: two
  // that cover the part together do not count.
  for (std::size_t i = 0; i + 5 < batch.indices.size(); i += 6) {
    Rect bounds{vertices[batch.indices[i]].position, vertices[batch.indices[i]].position};
    for (std::size_t k = i; k < i + 6; ++k) {
      const Vec2 p = vertices[batch.indices[k]].position;
      bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
    }
    const Rect at = bounds.Moved(-origin);
    if (!at.Contains(part)) continue;
    // Its six corners are those of the rectangle, and its two triangles cover it.
    float twiceArea = 0;
    bool isOnCorners = true;
    for (std::size_t k = i; k < i + 6; k += 3) {
      const Vec2 a = vertices[batch.indices[k]].position;
      const Vec2 b = vertices[batch.indices[k + 1]].position;
      const Vec2 c = vertices[batch.indices[k + 2]].position;
      twiceArea += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
      for (const Vec2 p : {a, b, c}) {
        // Rules out shapes that reach the bounds without filling them, such as a diamond, whose
        // corners lie in the middle of the edges.
        isOnCorners =
            isOnCorners && (p.x == bounds.min.x || p.x == bounds.max.x) && (p.y == bounds.min.y || p.y == bounds.max.y);
      }
    }
    // For a rectangle of 100 x 50 each triangle adds 5000, together 10000, which is 2 * 100 * 50.
    // The factor leaves room for rounding.
    if (isOnCorners && twiceArea >= 2 * bounds.Width() * bounds.Height() * 0.999f) return true;
  }
  return false;
}

// Draws the batches in order, starting at `from`, moved so that `origin` lands at 0, 0. With
// `within`, batches and triangles that do not touch that part are left out. `corners` is reused
// between batches to save allocations.
void Screen::Render(const DrawList& list, const std::vector<DrawList::Batch>& batches, Vec2 origin, const Rect* within,
                    std::size_t from) {
  std::vector<SDL_Vertex> corners;
  for (std::size_t b = from; b < batches.size(); ++b) {
    const DrawList::Batch& batch = batches[b];
    Rect clip = batch.clip.Moved(-origin);
    if (within) {
      clip = clip.Intersection(*within);
      if (clip.IsEmpty() || !batch.bounds.Moved(-origin).Overlaps(*within)) {
        // Still on show in the kept picture.
        if (const auto found = uploaded_.find(batch.texture); found != uploaded_.end()) found->second.isUsed = true;
        continue;
      }
    }
    // Stands in for a batch without a texture: its size of 1 x 1 keeps the division of the source
    // position below valid.
    Uploaded plain{.size = {1, 1}};
    Uploaded& uploaded = batch.texture ? Upload(*batch.texture) : plain;
    // `DrawInto` makes no texture for an area smaller than a pixel, so there may be nothing to
    // show.
    if (batch.texture && !uploaded.texture) continue;
    if (batch.texture && batch.texture->Drawing()) {
      RenderDrawn(list, batch, uploaded, origin, within);
      continue;
    }
    corners.clear();
    const std::vector<DrawList::Vertex>& vertices = list.Vertices();
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      const std::array<const DrawList::Vertex*, 3> triangle{
          &vertices[batch.indices[i]], &vertices[batch.indices[i + 1]], &vertices[batch.indices[i + 2]]};
      if (within) {
        const auto [left, right] =
            std::minmax({triangle[0]->position.x, triangle[1]->position.x, triangle[2]->position.x});
        const auto [top, bottom] =
            std::minmax({triangle[0]->position.y, triangle[1]->position.y, triangle[2]->position.y});
        if (!Rect{{left, top}, {right, bottom}}.Moved(-origin).Overlaps(*within)) continue;
      }
      for (const DrawList::Vertex* vertex : triangle) {
        const auto& [position, color, source] = *vertex;
        corners.push_back({{position.x - origin.x, position.y - origin.y},
                           {color[0], color[1], color[2], color[3]},
                           {Clamp01(source.x / uploaded.size.x), Clamp01(source.y / uploaded.size.y)}});
      }
    }
    if (corners.empty()) continue;
    if (uploaded.hasMipmaps) Shrink(uploaded, batch.isShrunk);
    RenderGeometry(corners, uploaded.texture, batch.isOpaque, clip);
  }
}

void Screen::RenderDrawn(const DrawList& list, const DrawList::Batch& batch, const Uploaded& uploaded, Vec2 origin,
                         const Rect* within) {
  // Shown pixel for pixel, wherever its first corner is.
  const DrawList::Vertex& first = list.Vertices()[batch.indices.front()];
  // Where the texture's upper left corner goes. A first corner at 110, 60 that shows the source
  // point 10, 10 puts it at 100, 50. Any scaling in the batch's vertices is ignored.
  const Vec2 shift = first.position - first.source - origin;
  const Rect clip = within ? batch.clip.Moved(-origin).Intersection(*within) : batch.clip.Moved(-origin);
  std::vector<SDL_Vertex> corners;
  // Opaque parts are drawn apart from see-through ones, so that only the latter pay for blending.
  // The parts do not overlap, so their order makes no difference.
  for (const bool isOpaque : {true, false}) {
    corners.clear();
    for (const Rect& part : isOpaque ? uploaded.opaque : uploaded.seeThrough) {
      const Rect at = part.Moved(shift);
      if (within && !at.Overlaps(*within)) continue;
      const auto corner = [&](Vec2 position, Vec2 source) {
        corners.push_back(
            {{position.x, position.y}, {255, 255, 255, 255}, {source.x / uploaded.size.x, source.y / uploaded.size.y}});
      };
      corner(at.min, part.min);
      corner({at.max.x, at.min.y}, {part.max.x, part.min.y});
      corner(at.max, part.max);
      corner(at.min, part.min);
      corner(at.max, part.max);
      corner({at.min.x, at.max.y}, {part.min.x, part.max.y});
    }
    if (!corners.empty()) RenderGeometry(corners, uploaded.texture, isOpaque, clip);
  }
}

void Screen::RenderGeometry(const std::vector<SDL_Vertex>& corners, SDL_Texture* texture, bool isOpaque,
                            const Rect& clip) {
  const SDL_Rect pixels = ToSdl(clip);
  // A clip thinner than half a pixel may round to nothing, and then there is neither anything to
  // draw nor to count.
  if (pixels.w <= 0 || pixels.h <= 0) return;

  const Rect within = Rect::FromSize({static_cast<float>(pixels.x), static_cast<float>(pixels.y)},
                                     {static_cast<float>(pixels.w), static_cast<float>(pixels.h)});
  double covered = 0;
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const auto at = [&](std::size_t k) { return Vec2{corners[k].position.x, corners[k].position.y}; };
    // Counts the pixels filled, for `fill_`, with what the clip cuts off left out. Overlapping
    // triangles count each time, as each costs the driver its share.
    covered += TwiceAreaWithin({at(i), at(i + 1), at(i + 2)}, within) / 2;
  }
  (isOpaque ? fill_.opaque : fill_.blended) += covered;

  const SDL_BlendMode blend = isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
  // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  SDL_RenderSetClipRect(renderer_, &pixels);
  SDL_RenderGeometry(renderer_, texture, corners.data(), Count(corners), nullptr, 0);
}

void Screen::Shrink(Uploaded& uploaded, bool isShrinking) {
  // The filter is a state of the texture and not of a single draw. Leaving early when it already
  // fits avoids the flush, which would break up SDL's batches.
  if (uploaded.isShrinking == isShrinking) return;
  // What was queued must be drawn with the filter it was queued with.
  SDL_RenderFlush(renderer_);
  const auto set = GlFunction<decltype(&glTexParameteri)>("glTexParameteri");
  if (!set || SDL_GL_BindTexture(uploaded.texture, nullptr, nullptr) != 0) Fail("use OpenGL's textures");
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isShrinking ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  SDL_GL_UnbindTexture(uploaded.texture);
  uploaded.isShrinking = isShrinking;
}

// Brings the driver's copy up to date and marks it used. The id tells whether the entry belongs to
// this texture at all, the revision whether its contents are current.
Screen::Uploaded& Screen::Upload(Texture& texture) {
  Uploaded& uploaded = uploaded_[&texture];
  // Entries are found by address, and a new texture may sit where an old one was. The differing id
  // shows this, and the old one's copy is let go.
  if (uploaded.id != texture.Id()) {
    Forget(uploaded);
    uploaded = {.id = texture.Id()};
  }
  uploaded.isUsed = true;
  if (uploaded.revision == texture.Revision()) return uploaded;

  if (texture.Drawing()) {
    DrawInto(uploaded, texture);
  } else {
    const Bitmap loaded = texture.IsPainted() ? Bitmap{} : texture.Load();
    // `loaded` outlives the uses of `bitmap` below, so the reference stays valid whichever way the
    // choice goes.
    const Bitmap& bitmap = texture.IsPainted() ? texture.Painted() : loaded;
    if (!uploaded.texture) {
      uploaded.texture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                            texture.IsPainted() ? bitmap.width : 1, texture.IsPainted() ? bitmap.height : 1);
      if (!uploaded.texture) Fail("create a texture");
      uploaded.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    }
    if (texture.IsPainted()) {
      // Replaces the whole texture, whose size was fixed when it was created, so a painted bitmap
      // has to keep its size from one revision to the next.
      SDL_UpdateTexture(uploaded.texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    } else {
      FillWithMipmaps(uploaded.texture, bitmap);
      uploaded.hasMipmaps = true;
      uploaded.isShrinking = false;
      uploaded.page = &texture;
      texture.isOnScreen = true;
    }
  }
  // Set only after the work succeeded: if something above throws, the revision still differs and
  // the next call tries again.
  uploaded.revision = texture.Revision();
  return uploaded;
}

// Uploads the drawn textures among `batches` and adds what changed in them to `damage`, moved to
// where they are shown and cut to the batch's clip. `DrawInto` calls this too, so changes in a
// texture within a texture travel outwards level by level.
void Screen::AddDrawnChanges(const DrawList& list, const std::vector<DrawList::Batch>& batches, Vec2 origin,
                             Damage& damage) {
  for (const DrawList::Batch& batch : batches) {
    if (!batch.texture || !batch.texture->Drawing()) continue;
    Uploaded& uploaded = Upload(*batch.texture);
    const DrawList::Vertex& first = list.Vertices()[batch.indices.front()];
    const Vec2 shift = first.position - first.source - origin;
    const Rect clip = batch.clip.Moved(-origin);
    for (const Rect& changed : uploaded.changed) damage.Add(changed.Moved(shift).Intersection(clip));
    uploaded.changed.clear();
  }
}

void Screen::DrawInto(Uploaded& uploaded, const Texture& texture) {
  const Rect& area = texture.Area();
  const Vec2 size = area.Size();
  if (size.x < 1 || size.y < 1) return;
  // An area that merely moved keeps its texture, but its pixels now stand for other places, so
  // everything in it is drawn again.
  const bool isNew = !uploaded.texture || uploaded.size != size || uploaded.area != area;
  if (!uploaded.texture || uploaded.size != size) {
    if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
    uploaded.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                         RoundToInt(size.x), RoundToInt(size.y));
    if (!uploaded.texture) Fail("create a texture to draw in");
    // Shown pixel for pixel.
    SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeNearest);
    uploaded.size = size;
  }
  uploaded.area = area;
  // This can be called in the middle of drawing another target, so that target is remembered and
  // set again at the end.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, uploaded.texture) != 0) Fail("draw into a texture");
  const DrawList& drawing = *texture.Drawing();
  if (!texture.IsFilled()) {
    Clear(0);
    // The area's corner serves as the origin: with an area that starts at 300, 200, a vertex at
    // 310, 205 lands on 10, 5 in the texture.
    Render(drawing, area.min);
    // Reads its pixels from the current render target, so it has to run before the old target is
    // restored.
    Divide(uploaded);
    uploaded.changed = {Rect{{}, size}};
  } else {
    // What covers its area needs no parts, and is drawn again only where its drawing changed.
    uploaded.opaque = {Rect{{}, size}};
    uploaded.seeThrough.clear();
    std::vector<Footprint> footprints = drawing.Footprints();
    const std::vector<DrawList::Batch> batches = drawing.Batches();
    Damage damage(size);
    AddDrawnChanges(drawing, batches, area.min, damage);
    if (isNew) {
      damage.AddWhole();
    } else {
      // Footprints are in the drawing's coordinates and are moved into the texture's here, while
      // `AddDrawnChanges` above was given the origin and has done so already.
      for (const Rect& changed : ChangedAreas(uploaded.drawn, footprints)) damage.Add(changed.Moved(-area.min));
    }
    uploaded.drawn = std::move(footprints);
    for (const Rect& part : damage.Rectangles()) {
      if (part == damage.Screen()) {
        Clear(0);
        Render(drawing, batches, area.min, nullptr);
      } else {
        RenderPart(drawing, batches, area.min, part, 0);
      }
      // Added to what is already there, because earlier changes may not have been collected yet by
      // `AddDrawnChanges`, which is what empties the list.
      uploaded.changed.push_back(part);
    }
  }
  // Beyond this many, what changed is the whole.
  constexpr int kMostChanges = 64;
  if (Count(uploaded.changed) > kMostChanges) uploaded.changed = {Rect{{}, size}};
  SDL_SetRenderTarget(renderer_, target);
}

// Reads the texture back and sorts its squares by opacity, so that `RenderDrawn` can skip empty
// ones and draw opaque ones without blending. Reading back makes the driver finish its work first,
// which is why filled textures go without it.
void Screen::Divide(Uploaded& uploaded) {
  const int width = RoundToInt(uploaded.size.x);
  const int height = RoundToInt(uploaded.size.y);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
    Fail("read a drawn texture");
  }
  uploaded.opaque.clear();
  uploaded.seeThrough.clear();
  enum class Kind { Clear, Opaque, SeeThrough };
  const auto kindOf = [&](int left, int top) {
    bool isClear = true;
    bool isOpaque = true;
    for (int y = top; y < std::min(top + kPart, height); ++y) {
      for (int x = left; x < std::min(left + kPart, width); ++x) {
        // The pixel's bytes are in the order red, green, blue, opacity, so on a little-endian
        // machine opacity is the top one.
        const std::uint32_t opacity = pixels[static_cast<std::size_t>(y) * width + x] >> 24;
        isClear = isClear && opacity == 0;
        isOpaque = isOpaque && opacity == 255;
      }
    }
    // A square holds at least one pixel, so it cannot be both clear and opaque. One pixel that
    // differs from the others is enough to make it see-through.
    return isClear ? Kind::Clear : isOpaque ? Kind::Opaque : Kind::SeeThrough;
  };
  // Each row of parts as runs of one kind.
  for (int top = 0; top < height; top += kPart) {
    const float bottom = static_cast<float>(std::min(top + kPart, height));
    for (int left = 0; left < width;) {
      const Kind kind = kindOf(left, top);
      // `right` moves in whole squares and may pass the edge, so the run is cut to the width
      // below. With a width of 40, two opaque squares and a see-through one give runs from 0 to 32
      // and from 32 to 40. Clear runs are stored in neither list.
      int right = left + kPart;
      while (right < width && kindOf(right, top) == kind) right += kPart;
      const Rect run{{static_cast<float>(left), static_cast<float>(top)},
                     {static_cast<float>(std::min(right, width)), bottom}};
      if (kind == Kind::Opaque) uploaded.opaque.push_back(run);
      if (kind == Kind::SeeThrough) uploaded.seeThrough.push_back(run);
      left = right;
    }
  }
}

// Releases the driver's copy but leaves the entry in `uploaded_`; the caller replaces or erases
// it. The pointer is cleared so that a second call does not destroy the texture again.
void Screen::Forget(Uploaded& uploaded) {
  if (uploaded.page) uploaded.page->isOnScreen = false;
  if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
  uploaded.texture = nullptr;
}

// Drops textures that were not marked used since the last call, and clears the mark on the others
// so that they have to earn it again. Calling it before the frame's drawing is done would
// therefore drop textures still needed.
void Screen::ReleaseUnused() {
  for (auto entry = uploaded_.begin(); entry != uploaded_.end();) {
    if (std::exchange(entry->second.isUsed, false)) {
      ++entry;
      continue;
    }
    Forget(entry->second);
    // Erasing invalidates the iterator, so the loop goes on from the one that `erase` returns.
    entry = uploaded_.erase(entry);
  }
}

}  // namespace dunmere
