#pragma once

#include <filesystem>
#include <string_view>

#include "engine/draw/DrawList.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Screen.h"

namespace dunmere {

/// A picture of equal cells, filled row by row.
class Sheet {
 public:
  Sheet(Fonts& fonts, int cells, int columns, Vec2 cellSize);

  /// Writes the caption under the next cell, and returns the pixels left for its picture.
  Rect NextCell(std::string_view caption);
  DrawList& List() { return list_; }
  void Save(Screen& screen, const std::filesystem::path& file) const;

 private:
  void Write(std::string_view caption, Vec2 baselineMiddle);

  Fonts& fonts_;
  int columns_;
  Vec2 cellSize_;
  Vec2 size_;
  DrawList list_;
  int filled_ = 0;
};

/// Shows `shown`, in world units, as large as fits in the middle of `cell`.
Transform Fitted(const Rect& shown, const Rect& cell);

}  // namespace dunmere
