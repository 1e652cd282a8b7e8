#pragma once

#include <string>

#include "data/cloud/CloudRequest.h"

namespace dunmere {

class Carrier;

/// Starts the cloud client on the server that `CloudDatabaseAddress` names. Without one it starts nothing, since the
/// game's own database on this machine would take what was meant for the players', and gives what to tell the
/// operator; otherwise nothing.
std::string StartOperatorCloud(Carrier& carrier);

/// How the operator's scenes word a failed request. A taken login, a wrong or a weak password read as the player
/// reads them; anything else is a sign-in error with the error's name, so that a refused right, a request before
/// signing in or a base past the server's bounds is not taken for a lost connection.
std::string GetErrorMessage(db::Error error);

inline std::string ErrorOf(const CloudRequest& request) { return GetErrorMessage(request->error); }

}  // namespace dunmere
