#pragma once

#include <string>

#include "core/Geometry.h"

namespace dunmere {

/// The letters are those that a game steers by; typing comes as text.
enum class Key { None, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Space, A, D, S, W };

/// One thing that the player did. The mouse and the first finger are the same pointer.
struct InputEvent {
  /// `ToggleFullscreen` is the desktop's F11, which the screen takes for itself.
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, CloseWindow, ToggleFullscreen };

  Kind kind;
  Vec2 position;    ///< In pixels from the window's top left corner.
  float wheel = 0;  ///< Notches; positive towards the end of a list.
  Key key = Key::None;
  std::string text;  ///< Typed or pasted, as UTF-8.

  bool IsPointer() const { return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp; }
};

}  // namespace dunmere
