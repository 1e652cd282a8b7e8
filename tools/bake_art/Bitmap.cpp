#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>

#include "Drawing.h"

namespace dunmere::art {

PixelRect Bitmap::UsedArea() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x - 1);
      top = std::min(top, y - 1);
      right = std::max(right, x + 2);
      bottom = y + 2;
    }
  }
  if (right == 0) return {};
  left = std::max(left, 0);
  top = std::max(top, 0);
  return {left, top, std::min(right, width) - left, std::min(bottom, height) - top};
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  Bitmap cropped = Empty(area.width, area.height);
  cropped.Paste(*this, -area.x, -area.y, 0);
  return cropped;
}

bool Bitmap::IsOpaque() const {
  return !pixels.empty() && std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int extrusion) {
  const int right = std::min(left + source.width + extrusion, width);
  const int bottom = std::min(top + source.height + extrusion, height);
  for (int y = std::max(top - extrusion, 0); y < bottom; ++y) {
    for (int x = std::max(left - extrusion, 0); x < right; ++x) {
      At(x, y) = source.At(std::clamp(x - left, 0, source.width - 1), std::clamp(y - top, 0, source.height - 1));
    }
  }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  image.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows decode fastest, and flat colours pack well without.
  if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
    throw BakeError(file, image.message);
  }
}

}  // namespace dunmere::art
