#pragma once

#include <string>
#include <vector>

namespace dunmere::ui {

class Canvas;

/// What is wrong with the open panels: text that is cut off or overlaps where it can be seen (not beneath an opaque
/// surface drawn over it), a code without a text, a missing glyph, a
/// widget that bursts its container, a control off the screen or too small for a finger, a panel drawn over a text or
/// control of another that shares the screen with it, a tutorial frame that runs off the screen or cuts something in
/// two, a text that a list cuts where scrolling cannot show it whole. Empty when nothing is.
std::vector<std::string> Audit(Canvas& canvas);

}  // namespace dunmere::ui
