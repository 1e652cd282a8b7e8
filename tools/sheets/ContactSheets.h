#pragma once

#include <functional>

#include "Sheet.h"
#include "data/tables/Tables.h"
#include "figures/SurvivorFigure.h"

namespace dunmere {

/// Renders the baked art through the game's own engine, for looking it over.
class ContactSheets {
 public:
  ContactSheets(const std::filesystem::path& assetFolder, std::filesystem::path output);

  /// Only the sheets whose names start with `prefix`.
  void Render(std::string_view prefix);

 private:
  using Filler = std::function<void(Sheet&)>;

  void Add(const std::string& name, int cells, int columns, Vec2 cellSize, const Filler& fill);
  void AddLooks();
  void AddWeapons();
  void AddHandling();
  void AddSurvivorMoves();
  void AddGaits();
  void AddAtlas(const std::string& atlas);
  SurvivorFigure Armed(int look, GunType gun);

  std::filesystem::path assetFolder_;
  std::filesystem::path output_;
  std::string prefix_;
  Tables tables_;
  Atlases atlases_;
  Fonts fonts_;
  Screen screen_{Screen::Mode::Offscreen};
};

}  // namespace dunmere
