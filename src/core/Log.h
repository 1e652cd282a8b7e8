#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace dunmere {

/// Writes one line to the standard error stream. Safe from any thread. There is no log file.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  std::fputs((fmt::format(format, std::forward<Args>(args)...) + '\n').c_str(), stderr);
}

}  // namespace dunmere
