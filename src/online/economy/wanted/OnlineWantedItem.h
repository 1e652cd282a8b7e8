#pragma once

#include "data/records/KVMRJSON.h"
#include "data/tables/Tables.h"
#include "ui/widgets/Box.h"

namespace dunmere {

/// One order: its poster, and beside it the award and what the pens hold.
ui::Box OnlineWantedItem(const OnlineWanted& order, const KVMRJSON& base, const Tables& tables, ui::Action complete);

}  // namespace dunmere
