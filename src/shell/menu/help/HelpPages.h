#pragma once

#include <span>

#include "shell/menu/Diorama.h"

namespace dunmere {

struct HelpPage {
  /// Of its text; with "title" after it, of its heading.
  const char* code;
  Tableau picture;
};

/// The online and offline game.
std::span<const HelpPage> HelpHomePages();
/// The classic game.
std::span<const HelpPage> HelpTreePages();

}  // namespace dunmere
