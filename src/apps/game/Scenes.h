#pragma once

#include <memory>
#include <string_view>

#include "engine/Scene.h"

namespace dunmere {

class Carrier;

/// The scenes of one program, by name, and the one it opens first.
struct SceneTable {
  bool (*has)(std::string_view name);
  /// An unknown name is fatal.
  std::unique_ptr<Scene> (*make)(std::string_view name, Carrier& carrier);
  std::string_view first;
};

/// The game's, from the main menu on.
SceneTable GameScenes();

/// A table of scenes by name, for `SceneTable`.
struct SceneEntry {
  std::string_view name;
  std::unique_ptr<Scene> (*make)(Carrier&);
};

template <class T>
std::unique_ptr<Scene> MakeEntry(Carrier& carrier) {
  return std::make_unique<T>(carrier);
}

bool HasEntry(std::span<const SceneEntry> entries, std::string_view name);
std::unique_ptr<Scene> MakeEntry(std::span<const SceneEntry> entries, std::string_view name, Carrier& carrier);

}  // namespace dunmere
