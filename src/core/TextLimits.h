#pragma once

namespace dunmere {

// How many characters a player may type, and so how long a stored name, banner or chat line can be.
inline constexpr int kNameLength = 20;
inline constexpr int kBannerLength = 30;
inline constexpr int kChatLength = 200;

}  // namespace dunmere
