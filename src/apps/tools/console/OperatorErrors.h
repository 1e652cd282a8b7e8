#pragma once

#include <string>

#include "data/cloud/CloudRequest.h"

namespace dunmere {

/// How the operator's scenes word a failed request. A taken login, a wrong or a weak password read as the player
/// reads them; anything else is a sign-in error with the error's name, so that a refused right, a request before
/// signing in or a base past the server's bounds is not taken for a lost connection.
std::string GetErrorMessage(db::Error error);

inline std::string ErrorOf(const CloudRequest& request) { return GetErrorMessage(request->error); }

}  // namespace dunmere
