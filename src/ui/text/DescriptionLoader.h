#pragma once

#include <string>

#include "core/Locale.h"
#include "core/Text.h"

namespace dunmere::ui {

/// Gives a label the text of a code. Labels are made anew when the language changes, so it follows the language.
struct DescriptionLoader {
  std::string descriptionCode;
  bool upper = false;
  /// The text last looked up, in the case of the resource.
  std::string description;

  /// What to show.
  std::string Init() {
    description = Locale::GetDescription(descriptionCode);
    return upper ? ToUpper(description) : description;
  }
};

}  // namespace dunmere::ui
