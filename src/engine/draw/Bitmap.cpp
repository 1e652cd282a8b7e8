/*
 * Moves PNG pictures between disk and memory through SDL_image, giving failures back as results
 * that carry the library's message.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>

namespace dunmere {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Result<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
  // The library sets itself up on first use, which two threads must not do at once.
  [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) return Failure(fmt::format("cannot load the picture {}: {}", file.string(), IMG_GetError()));
  Bitmap bitmap = Blank(loaded->w, loaded->h);
  // Converts the loaded layout, which may pad its rows, to tightly packed RGBA bytes. Opacity is
  // not multiplied in here, so the file's colours must be premultiplied already.
  if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    return Failure(fmt::format("cannot use the picture {}: {}", file.string(), SDL_GetError()));
  }
  return bitmap;
}

Result<> Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying or owning them, so freeing it leaves the bitmap
  // intact. SDL asks for a mutable pointer, hence the cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    return Failure(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
  }
  return {};
}

}  // namespace dunmere
