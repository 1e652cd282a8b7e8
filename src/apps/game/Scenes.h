#pragma once

#include <memory>

#include "engine/Scene.h"

namespace dunmere {

class Carrier;

bool HasScene(std::string_view name);
/// An unknown name is fatal.
std::unique_ptr<Scene> MakeScene(std::string_view name, Carrier& carrier);

}  // namespace dunmere
