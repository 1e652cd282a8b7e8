#pragma once

#include "data/records/KVMRJSON.h"
#include "data/tables/Looks.h"
#include "ui/Widget.h"

namespace dunmere {

/// How far the base has come with its episode's goal.
ui::Nodes EpisodeProgress(const KVMRJSON& base, const ZombieData& zombieData);

}  // namespace dunmere
