#pragma once

#include <stdexcept>
#include <string>
#include <tl/expected.hpp>

namespace dunmere {

/// A value, or a message that says what went wrong and names the thing it went wrong with.
template <class T = void>
using Result = tl::expected<T, std::string>;

inline tl::unexpected<std::string> Failure(std::string message) { return tl::unexpected(std::move(message)); }

/// Something the program cannot run without, such as a display or an asset. Only `main` catches it.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
T OrFatal(Result<T> result) {
  if (!result) throw FatalError(result.error());
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}

}  // namespace dunmere
