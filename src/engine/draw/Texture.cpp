#include "engine/draw/Texture.h"

namespace dunmere {

void Texture::Preload() {
  if (!isOnScreen && !loading_.valid()) loading_ = std::async(std::launch::async, Bitmap::LoadPng, file_);
}

Bitmap Texture::Load() { return OrFatal(loading_.valid() ? loading_.get() : Bitmap::LoadPng(file_)); }

}  // namespace dunmere
