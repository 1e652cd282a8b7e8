#pragma once

#include "shell/menu/MenuContext.h"

namespace dunmere {

/// Tells the games service of the achievements and high scores that it has not confirmed yet, and saves both records.
void ReportStandings(MenuContext& menu);

}  // namespace dunmere
