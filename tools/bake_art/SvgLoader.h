#pragma once

#include <filesystem>
#include <functional>

#include "Drawing.h"
#include "SourceFiles.h"

namespace dunmere::art {

/// Calls `visit` for `node` and every element below it.
void ForEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit);

/// Turns a document into a drawing: reads its box and anchors, and copies in the files that it refers to, since the
/// renderer looks neither into parent folders nor at a referenced file's own gradients and clips.
Drawing MakeDrawing(pugi::xml_document document, const std::filesystem::path& file, SourceFiles& files);

}  // namespace dunmere::art
