/*
 * Hands out texture ids and reads atlas pages, ahead on another thread or on demand.
 */
#include "engine/draw/Texture.h"

#include <atomic>

namespace dunmere {

std::uint64_t Texture::NextId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

void Texture::Preload() {
  if (!isOnScreen && !loading_.valid()) loading_ = std::async(std::launch::async, Bitmap::LoadPng, file_);
}

// `get` leaves the future invalid, so a later load reads the file again unless `Preload` ran.
Bitmap Texture::Load() { return OrFatal(loading_.valid() ? loading_.get() : Bitmap::LoadPng(file_)); }

}  // namespace dunmere
