#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Color.h"

namespace dunmere::ui {

struct Letter {
  char32_t character;
  /// None: the colour of the text around it.
  std::optional<Color> color;
};

/// Reads `<color=green|red|blue|#RRGGBB>` and `</color>`. Anything else stays as it is; see also `Literal`.
std::vector<Letter> ParseRichText(std::string_view markup);

}  // namespace dunmere::ui
