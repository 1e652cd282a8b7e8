/*
 * Finds baked pictures by name, reading an atlas's JSON manifest on first use and keeping it from
 * then on. Lookups go through `AtlasOf`, which takes the atlas from the name and has `Read` build
 * it when it is not yet known. Sprites point at textures that their atlas owns, so they are valid
 * only as long as this object.
 */
#include "engine/draw/Atlases.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/Json.h"
#include "engine/draw/Texture.h"

namespace dunmere {
namespace {

constexpr float kDrawingUnitsPerWorldUnit = 100;

Vec2 ReadPair(const Json& numbers, std::size_t at = 0) {
  return {numbers.at(at).get<float>(), numbers.at(at + 1).get<float>()};
}

/// Drawings have y down.
Vec2 ToWorld(Vec2 drawn) { return Vec2{drawn.x, -drawn.y} / kDrawingUnitsPerWorldUnit; }

// Takes x, y, width and height: 10, 20, 30, 40 gives the corners (0.1, -0.6) and (0.4, -0.2). With
// y flipped, the drawn bottom becomes the smaller y.
Rect ReadFrame(const Json& numbers) {
  const Vec2 topLeft = ToWorld(ReadPair(numbers));
  const Vec2 bottomRight = topLeft + ToWorld(ReadPair(numbers, 2));
  return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace

Vec2 Sprite::Point(std::string_view anchor) const {
  for (const auto& [pointName, point] : points) {
    if (pointName == anchor) return point;
  }
  throw FatalError(fmt::format("the picture \"{}\" has no anchor \"{}\"", name, anchor));
}

Atlases::Atlases(const std::filesystem::path& assetFolder) : folder_(assetFolder / "art") {}

// Destroying the pages needs the complete `Texture` type, which is included here.
Atlases::~Atlases() = default;

const Sprite& Atlases::Get(std::string_view name) {
  const auto& sprites = AtlasOf(name).sprites;
  const auto found = sprites.find(name);
  if (found == sprites.end()) {
    throw FatalError(fmt::format("the picture \"{}\" is missing from {}", name, folder_.string()));
  }
  return found->second;
}

bool Atlases::Has(std::string_view name) { return AtlasOf(name).sprites.contains(name); }

std::vector<const Sprite*> Atlases::All(std::string_view atlas) {
  std::vector<const Sprite*> all;
  for (const auto& [name, sprite] : AtlasOf(atlas).sprites) all.push_back(&sprite);
  return all;
}

void Atlases::Preload(std::string_view atlas) {
  if (!allowsPreloading) return;
  for (const auto& page : AtlasOf(atlas).pages) page->Preload();
}

Atlases::Atlas& Atlases::AtlasOf(std::string_view name) {
  // "icons/food" gives "icons". Without a slash the whole name is the atlas, so `All` and
  // `Preload` can pass a bare one.
  const std::string_view atlas = name.substr(0, name.find('/'));
  const auto found = atlases_.find(atlas);
  // Map nodes do not move, so references into earlier atlases outlast this insertion.
  return found != atlases_.end() ? found->second : atlases_.emplace(atlas, Read(atlas)).first->second;
}

Atlases::Atlas Atlases::Read(std::string_view name) const {
  const std::filesystem::path file = folder_ / fmt::format("{}.json", name);
  Atlas atlas;
  // An atlas without a manifest is kept as an empty one: `Has` then says no and `Get` is fatal.
  if (!std::filesystem::exists(file)) return atlas;
  const Json manifest = OrFatal(ReadJsonFile(file));
  try {
    for (const Json& page : manifest.at("pages")) {
      atlas.pages.push_back(std::make_unique<Texture>(folder_ / page.get<std::string>()));
    }
    for (const auto& [spriteName, entry] : manifest.at("sprites").items()) {
      Sprite& sprite = atlas.sprites[spriteName];
      sprite = {.name = spriteName,
                .page = atlas.pages.at(entry.at("page").get<std::size_t>()).get(),
                .source = Rect::FromSize(ReadPair(entry.at("rect")), ReadPair(entry.at("rect"), 2)),
                .box = ReadFrame(entry.at("box")),
                .quad = ReadFrame(entry.at("quad")),
                .isOpaque = entry.value("opaque", false)};
      const Json outline = entry.value("outline", Json::array());
      // A flat list of x and y, where a last number without a partner is dropped. Unlike the
      // anchors below, these are not turned into world units.
      for (std::size_t i = 0; i + 1 < outline.size(); i += 2) sprite.outline.push_back(ReadPair(outline, i));
      const Json points = entry.value("points", Json::object());
      for (const auto& [anchor, point] : points.items()) sprite.points.emplace_back(anchor, ToWorld(ReadPair(point)));
    }
  } catch (const std::exception& error) {
    throw FatalError(fmt::format("{} is damaged: {}", file.string(), error.what()));
  }
  return atlas;
}

}  // namespace dunmere
