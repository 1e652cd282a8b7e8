#pragma once

namespace dunmere {

/// The sanitisers would report what the display drivers leak, so under them tests draw no pixels.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUsesDisplayDrivers = false;
#else
inline constexpr bool kUsesDisplayDrivers = true;
#endif
#else
inline constexpr bool kUsesDisplayDrivers = true;
#endif

}  // namespace dunmere
