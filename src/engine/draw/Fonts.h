#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Geometry.h"

namespace dunmere {

class Texture;

enum class Weight { Regular, Bold };

/// The game's typeface. It is measured the same at every size, and rendered for the very pixels it is shown on.
class Fonts {
 public:
  /// As shares of the text size: from one line to the next, and from a line's top to its baseline.
  static constexpr float kLineHeight = 1.18f;
  static constexpr float kBaseline = 0.94f;

  struct Glyph {
    Texture* page = nullptr;
    Rect source;
    /// In pixels from the pen on the baseline to the picture's top left corner.
    Vec2 offset;
  };

  explicit Fonts(const std::filesystem::path& assetFolder);
  ~Fonts();

  bool Has(char32_t character) const;
  /// How far the pen moves, as a share of the text size.
  float Advance(char32_t character, Weight weight);
  /// White. With an `outline`, the band of that many pixels around the letter's edge.
  const Glyph& Render(char32_t character, Weight weight, int pixelSize, int outline);

  /// How many glyphs have been rendered so far.
  int RenderCount() const { return renderCount_; }
  /// Between frames: starts afresh once resizing the window has filled too many pages.
  void Tidy();

 private:
  struct Face;

  Glyph Rasterize(char32_t character, Weight weight, int pixelSize, int outline);
  Glyph Reserve(int width, int height);

  std::array<std::unique_ptr<Face>, 2> faces_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  std::size_t page_ = 0;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int renderCount_ = 0;
};

}  // namespace dunmere
