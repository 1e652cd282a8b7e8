// Bakes one folder of SVG sources into atlas pages and their index. See docs/art.md.

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AtlasSource.h"
#include "Packer.h"

namespace dunmere::art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Enough to place a corner within a hundredth of a pixel, and no more, so that the index stays small.
double Rounded(double pixels) { return std::round(pixels * 100) / 100; }

void WriteText(const fs::path& file, const std::string& text) {
  // Flushing inside the condition brings out errors of the buffered write, such as a full disk;
  // the stream's destructor would swallow them.
  if (!(std::ofstream(file) << text << std::flush)) throw BakeError(file, "cannot be written");
}

Json SavePages(const std::vector<Bitmap>& pages, const std::string& atlas, const fs::path& output) {
  const auto pageName = [&](size_t page) { return fmt::format("{}-{}.png", atlas, page); };
  Json names = Json::array();
  for (size_t page = 0; page < pages.size(); ++page) {
    pages[page].SavePng(output / pageName(page));
    names.push_back(pageName(page));
  }
  // Clears pages of an earlier, larger bake. With two pages now and four before, it removes
  // numbers 2 and 3 and stops at 4, where remove finds nothing.
  size_t stale = pages.size();
  while (fs::remove(output / pageName(stale))) ++stale;
  return names;
}

void Bake(const fs::path& folder, const fs::path& output, const fs::path& dependencyFile) {
  SourceFiles files;
  // For a folder "art/hud" the pages are "hud-0.png" and so on, the index is "hud.json" and sprite
  // names start with "hud/".
  const std::string atlas = folder.filename();
  const std::vector<Drawing> drawings = ReadAtlas(folder, files);
  const std::vector<Picture> pictures = Rasterise(drawings);
  // Drawings, pictures and placements run in parallel: index i means the same sprite in all three.
  const Packing packing = Pack(pictures);

  fs::create_directories(output);
  Json index{{"pages", SavePages(packing.pages, atlas, output)}, {"sprites", Json::object()}};
  for (size_t i = 0; i < drawings.size(); ++i) {
    const auto& [page, rect] = packing.placements[i];
    index["sprites"][atlas + "/" + drawings[i].name] = {{"page", page},
                                                        {"rect", {rect.x, rect.y, rect.width, rect.height}},
                                                        {"box", drawings[i].box},
                                                        {"quad", pictures[i].quad},
                                                        {"points", drawings[i].points}};
    // Looked up only after the entry is in place: an ordered_json object keeps its members in a
    // vector, so adding a sprite can invalidate references to earlier ones.
    Json& sprite = index["sprites"][atlas + "/" + drawings[i].name];
    // Drawn with no blending.
    if (pictures[i].bitmap.IsOpaque()) sprite["opaque"] = true;
    if (!pictures[i].outline.empty()) {
      Json& outline = sprite["outline"] = Json::array();
      // Corners are stored flat, as x0, y0, x1, y1 and so on.
      for (const auto& [x, y] : pictures[i].outline) outline.insert(outline.end(), {Rounded(x), Rounded(y)});
    }
  }
  const fs::path indexFile = output / (atlas + ".json");
  WriteText(indexFile, index.dump());
  // Has to come after all reading, because the rule lists just the files read up to this call.
  WriteText(dependencyFile, files.DependencyRule(indexFile));
}

}  // namespace
}  // namespace dunmere::art

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: bake_art ATLAS_FOLDER OUTPUT_FOLDER DEPENDENCY_FILE\n");
    return 2;
  }
  // Errors thrown on the rendering threads arrive here too, since Rasterise rethrows them. A
  // failed bake exits with 1, wrong usage with 2.
  try {
    dunmere::art::Bake(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
  return 0;
}
