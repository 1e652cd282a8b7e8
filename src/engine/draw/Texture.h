#pragma once

#include <filesystem>
#include <future>

#include "engine/draw/Bitmap.h"

namespace dunmere {

/// Pixels that triangles can show. It costs nothing until a `Screen` first draws it.
class Texture {
 public:
  /// A page of an atlas, read when it is needed.
  explicit Texture(std::filesystem::path file) : file_(std::move(file)) {}
  /// A page that is painted as the game runs.
  Texture(int width, int height) : painted_(Bitmap::Blank(width, height)) {}

  bool IsPainted() const { return file_.empty(); }
  const Bitmap& Painted() const { return painted_; }
  Bitmap& Paint() {
    ++revision_;
    return painted_;
  }
  int Revision() const { return revision_; }

  /// Begins to read the file on another thread.
  void Preload();
  /// The file's pixels, which are not kept here.
  Bitmap Load();

  /// Kept up by the screen, so that a page it already has is not preloaded.
  bool isOnScreen = false;

 private:
  std::filesystem::path file_;
  std::future<Result<Bitmap>> loading_;
  Bitmap painted_;
  int revision_ = 0;
};

}  // namespace dunmere
