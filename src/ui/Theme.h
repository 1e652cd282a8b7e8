#pragma once

#include "core/Color.h"

namespace dunmere::ui {

inline constexpr Color kInk = Color::Hex(0x231f20);
inline constexpr Color kFadedInk = Color::Hex(0x6b604c);
inline constexpr Color kPaper = Color::Hex(0xeadfc4);
inline constexpr Color kDarkPaper = Color::Hex(0xdccda8);
inline constexpr Color kLightPaper = Color::Hex(0xf7f0dc);
inline constexpr Color kSteel = Color::Hex(0x3a4148);
inline constexpr Color kSlate = Color::Hex(0x456a84);  ///< Names and other highlights on paper.
inline constexpr Color kAmber = Color::Hex(0xf0b03c);  ///< The main action.
inline constexpr Color kRust = Color::Hex(0xb5452f);   ///< What destroys, or is short.
inline constexpr Color kMoss = Color::Hex(0x6f8f3f);   ///< What gains.

// All sizes are canvas pixels.
inline constexpr float kSmallText = 28;  ///< Nothing is ever drawn smaller.
inline constexpr float kBodyText = 34;
inline constexpr float kHeadingText = 44;
inline constexpr float kTitleText = 50;

inline constexpr float kGap = 16;
/// Between a modal panel's content and the screen's edges.
inline constexpr float kScreenMargin = 20;
inline constexpr float kOutline = 4;
inline constexpr float kCorner = 14;
inline constexpr float kControlHeight = 92;
/// A finger needs this much, in one direction at least.
inline constexpr float kSmallestControl = 80;

}  // namespace dunmere::ui
