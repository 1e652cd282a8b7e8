/*
 * Gathers the drawings of one atlas folder from three sources: the SVG files in it, the imports
 * its settings name, and the looks composed from a kit. `ReadAtlas` lets each source append to one
 * list, then gives the drawings their scales, which needs the names to be final. Sorting by name
 * comes last and brings duplicates together, so that a sprite with two sources is refused.
 */
#include "AtlasSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "LookComposer.h"
#include "SvgLoader.h"

namespace dunmere::art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// True if any part of the path starts with an underscore, be it a folder or the file:
// "_parts/eye.svg" and "food/_base.svg" are both passed over. Wants a path relative to the atlas,
// or a folder above it could count.
bool IsShared(const fs::path& relative) {
  return std::any_of(relative.begin(), relative.end(), [](const fs::path& p) { return p.string().starts_with('_'); });
}

void AddFiles(const fs::path& folder, SourceFiles& files, std::vector<Drawing>& drawings) {
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    fs::path relative = file.lexically_relative(folder);
    if (file.extension() != ".svg" || IsShared(relative)) continue;
    drawings.push_back(MakeDrawing(files.Svg(file), file, files));
    // "12/head.svg" becomes the sprite "12/head".
    drawings.back().name = relative.replace_extension();
  }
}

void AddImports(const Json& settings, const fs::path& folder, SourceFiles& files, std::vector<Drawing>& drawings) {
  if (!settings.contains("import")) return;
  // Required as soon as there are imports; `at` throws if it is absent.
  const auto [width, height] = settings.at("importSize").get<Point>();
  for (const auto& [name, path] : settings["import"].items()) {
    const fs::path file = folder / path.get<std::string>();
    // The box is centred on the origin: a size of 100 by 60 gives {-50, -30, 100, 60}.
    drawings.push_back({name, file, files.Text(file), {-width / 2, -height / 2, width, height}});
  }
}

void AddLooks(const Json& settings, const fs::path& folder, SourceFiles& files, std::vector<Drawing>& drawings) {
  if (!settings.contains("looks")) return;
  const auto file = [&](const char* key) { return folder / settings.at(key).get<std::string>(); };
  std::ranges::move(ComposeLooks(file("kit"), file("looks"), files), std::back_inserter(drawings));
}

/// The scale given for the sprite itself, else for its nearest folder, else for the atlas.
double ScaleOf(fs::path name, const Json& settings) {
  const Json scales = settings.value("scales", Json::object());
  // For "12/head" this tries "12/head", then "12". The parent of "12" is empty, which ends the
  // loop; names have to be relative for that.
  for (; !name.empty(); name = name.parent_path()) {
    if (scales.contains(name.string())) return scales[name.string()].get<double>();
  }
  return settings.value("scale", 1.0);
}

}  // namespace

std::vector<Drawing> ReadAtlas(const fs::path& folder, SourceFiles& files) {
  const fs::path settingsFile = folder / "atlas.json";
  const Json settings = fs::exists(settingsFile) ? files.Json(settingsFile) : Json::object();
  std::vector<Drawing> drawings;
  AddFiles(folder, files, drawings);
  // A missing key or a value of the wrong type surfaces as a JSON exception, turned here into an
  // error that names the settings file.
  try {
    AddImports(settings, folder, files, drawings);
    AddLooks(settings, folder, files, drawings);
    for (Drawing& drawing : drawings) drawing.scale = ScaleOf(drawing.name, settings);
  } catch (const Json::exception& error) {
    throw BakeError(settingsFile, error.what());
  }

  // Directory iteration has no fixed order, so sorting also makes the result repeatable.
  // `adjacent_find` needs it to see twins.
  std::ranges::sort(drawings, {}, &Drawing::name);
  if (const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::name); twin != drawings.end()) {
    throw BakeError(twin->origin, "the sprite " + twin->name + " has two sources");
  }
  return drawings;
}

}  // namespace dunmere::art
