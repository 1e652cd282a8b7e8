/*
 * Passes an address to the browser function only if it is a web address, and otherwise returns a
 * translated error.
 */
#include "platform/links/Links.h"

#include <SDL_misc.h>

#include <algorithm>

#include "core/Locale.h"

namespace dunmere {
namespace {

bool IsWebAddress(const std::string& url) {
  // Unsigned, so that bytes above 127 don't count as negative and pass for gaps.
  const bool hasGaps = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; });
  return !hasGaps && (url.starts_with("http://") || url.starts_with("https://"));
}

}  // namespace

bool Links::SystemBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

Result<> Links::Open(const std::string& url) const {
  if (url.empty()) return Failure(Tr("linkempty"));
  if (!IsWebAddress(url) || !browser_(url)) return Failure(Tr("linkfailed"));
  return {};
}

}  // namespace dunmere
