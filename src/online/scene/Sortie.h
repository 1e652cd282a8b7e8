#pragma once

#include "online/scene/SceneContext.h"

namespace dunmere {

/// The scenes that survivors leave the base for.
enum class Sortie { Raid, City, Ride, Battle, Lab };

LevelType LevelOf(Sortie sortie, bool offlineMode);
bool HasScene(const SceneContext& scene, Sortie sortie);

/// Lets `pay` take the sortie's price from the record, then saves and leaves for its scene. Nothing is spent when
/// `pay` refuses, the scene does not exist or the local file cannot be written.
void LaunchSortie(SceneContext& scene, Sortie sortie, const std::function<bool(KVMRJSON&)>& pay);

}  // namespace dunmere
