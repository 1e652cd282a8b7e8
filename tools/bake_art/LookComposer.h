#pragma once

#include <filesystem>
#include <vector>

#include "Drawing.h"
#include "SourceFiles.h"

namespace dunmere::art {

/// The drawings "<look>/<part>" for each line of `recipes`, put together from the pieces that `kit` lists.
/// docs/art.md describes both files.
std::vector<Drawing> ComposeLooks(const std::filesystem::path& kit, const std::filesystem::path& recipes,
                                  SourceFiles& files);

}  // namespace dunmere::art
