/*
 * Renders letters with SDL_ttf when they are first asked for and packs them into texture pages.
 * Render looks in glyphs_ and on a miss calls Rasterize, which has Reserve find room, row by row,
 * and copies the letter there. Advance keeps its own widths for each face and touches no page.
 * Tidy empties glyphs and pages together, so a reference from Render holds only until then.
 */
#include "engine/draw/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <utility>

#include "engine/draw/Texture.h"

namespace dunmere {
namespace {

/// The typeface's own grid, at which its measures are whole numbers.
constexpr int kMeasureSize = 2048;
constexpr int kPageSize = 1024;
constexpr int kLargestGlyph = 400;
constexpr std::size_t kPageBudget = 4;
// Reserve sets each glyph one pixel in, so it has a clear pixel on every side and filtering does
// not reach its neighbour.
constexpr int kGap = 2;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Font Open(const std::filesystem::path& file) {
  Font font(TTF_OpenFont(file.c_str(), kMeasureSize), TTF_CloseFont);
  if (!font) throw FatalError(fmt::format("cannot load the font {}: {}", file.string(), TTF_GetError()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

}  // namespace

struct Fonts::Face {
  Font measured;
  Font rendered;
  // What `rendered` is set to now. Render asks for at least 1, so the first rendering always sets
  // a size.
  int pixelSize = 0;
  int outline = 0;
  std::unordered_map<char32_t, float> advances;
};

Fonts::Fonts(const std::filesystem::path& assetFolder) {
  if (TTF_Init() != 0) throw FatalError(fmt::format("cannot start the font library: {}", TTF_GetError()));
  const std::filesystem::path files[] = {assetFolder / "fonts/Regular.ttf", assetFolder / "fonts/Bold.ttf"};
  for (int i = 0; i < Count(faces_); ++i) faces_[i] = std::make_unique<Face>(Open(files[i]), Open(files[i]));
}

Fonts::~Fonts() {
  // The fonts must be closed before the library stops, and members would otherwise outlive this
  // body.
  faces_ = {};
  TTF_Quit();
}

bool Fonts::Has(char32_t character) const { return TTF_GlyphIsProvided32(faces_[0]->measured.get(), character); }

float Fonts::Advance(char32_t character, Weight weight) {
  Face& face = *faces_[static_cast<int>(weight)];
  const auto [entry, isNew] = face.advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(face.measured.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 1024 becomes 0.5, so text of size 40 moves the pen by 20.
    entry->second = static_cast<float>(advance) / kMeasureSize;
  }
  return entry->second;
}

const Fonts::Glyph& Fonts::Render(char32_t character, Weight weight, int pixelSize, int outline) {
  pixelSize = std::clamp(pixelSize, 1, kLargestGlyph);
  // The character takes the upper half, the size starts at bit 16, the outline at bit 1, and the
  // weight is bit 0. An outline must stay from 0 to 32767 to keep out of the size.
  const std::uint64_t key = std::uint64_t{character} << 32 | pixelSize << 16 | outline << 1 | static_cast<int>(weight);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) entry->second = Rasterize(character, weight, pixelSize, outline);
  return entry->second;
}

Fonts::Glyph Fonts::Rasterize(char32_t character, Weight weight, int pixelSize, int outline) {
  ++renderCount_;
  Face& face = *faces_[static_cast<int>(weight)];
  TTF_Font* font = face.rendered.get();
  if (std::exchange(face.outline, outline) != outline) TTF_SetFontOutline(font, outline);
  if (std::exchange(face.pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
  const Surface drawn(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  // The glyph without a page is remembered too, so a failed letter is not tried again before Tidy.
  if (!drawn) return {};

  // The library draws a whole line's cell, which grows up and to the left for a letter that sticks out of it.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // Rows from the picture's top to the baseline: without an outline, an ascent of 38 and a top of
  // 42 give 42.
  const int baseline = std::max(TTF_FontAscent(font) - 2 * outline, top - 2 * outline) + outline;
  Glyph glyph = Reserve(drawn->w, drawn->h);
  glyph.offset = {static_cast<float>(std::min(left, 0) - outline), static_cast<float>(-baseline)};

  Bitmap& page = glyph.page->Paint();
  const int corner = TruncateToInt(glyph.source.min.y) * kPageSize + TruncateToInt(glyph.source.min.x);
  for (int y = 0; y < drawn->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(drawn->pixels) + y * drawn->pitch);
    // Copies the coverage into all four channels, which is premultiplied white: 0x80 becomes
    // 0x80808080.
    for (int x = 0; x < drawn->w; ++x) page.pixels[corner + y * kPageSize + x] = (row[x] >> 24) * 0x01010101u;
  }
  return glyph;
}

Fonts::Glyph Fonts::Reserve(int width, int height) {
  if (shelfX_ + width + kGap > kPageSize) {
    shelfY_ += std::exchange(shelfHeight_, 0);
    shelfX_ = 0;
  }
  // Tested after the row, since starting a new one may be what runs off the page.
  if (shelfY_ + height + kGap > kPageSize) {
    ++page_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  if (page_ == pages_.size()) pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
  const Vec2 corner{static_cast<float>(shelfX_ + 1), static_cast<float>(shelfY_ + 1)};
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height + kGap);
  return {pages_[page_].get(), Rect::FromSize(corner, {static_cast<float>(width), static_cast<float>(height)})};
}

void Fonts::Tidy() {
  if (page_ < kPageBudget) return;
  glyphs_.clear();
  // New glyphs overwrite only their own pixels, so old ones would show in the gaps.
  for (const auto& page : pages_) std::ranges::fill(page->Paint().pixels, 0);
  page_ = shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace dunmere
