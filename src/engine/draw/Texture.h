#pragma once

#include <cstdint>
#include <filesystem>
#include <future>

#include "core/Geometry.h"
#include "engine/draw/Bitmap.h"

namespace dunmere {

class DrawList;

/// Pixels that triangles can show. It costs nothing until a `Screen` first draws it.
class Texture {
 public:
  /// A page of an atlas, read when it is needed.
  explicit Texture(std::filesystem::path file) : file_(std::move(file)) {}
  /// A page that is painted as the game runs.
  Texture(int width, int height) : painted_(Bitmap::Blank(width, height)) {}
  /// Pixels that the screen draws itself from `drawing`: the part of the screen within `area`, in pixels. `isFilled`
  /// when the drawing covers every pixel of its area, so the screen need not look for parts that let others show.
  Texture(const DrawList& drawing, Rect area, bool isFilled = false)
      : drawing_(&drawing), area_(area), isFilled_(isFilled) {}

  bool IsPainted() const { return file_.empty() && !drawing_; }
  const Bitmap& Painted() const { return painted_; }
  Bitmap& Paint() {
    ++revision_;
    return painted_;
  }
  int Revision() const { return revision_; }
  /// Different for every texture of a run, also for one made where another was freed.
  std::uint64_t Id() const { return id_; }

  /// Null unless the texture is drawn by the screen.
  const DrawList* Drawing() const { return drawing_; }
  /// The pixels of the screen that a drawn texture covers.
  const Rect& Area() const { return area_; }
  bool IsFilled() const { return isFilled_; }
  /// Has the screen draw it again, over this area.
  void Redraw(const Rect& area) {
    area_ = area;
    ++revision_;
  }

  /// Begins to read the file on another thread.
  void Preload();
  /// The file's pixels, which are not kept here.
  Bitmap Load();

  /// Kept up by the screen, so that a page it already has is not preloaded.
  bool isOnScreen = false;

 private:
  static std::uint64_t NextId();

  std::filesystem::path file_;
  std::future<Result<Bitmap>> loading_;
  Bitmap painted_;
  const DrawList* drawing_ = nullptr;
  Rect area_;
  bool isFilled_ = false;
  int revision_ = 0;
  std::uint64_t id_ = NextId();
};

}  // namespace dunmere
