/*
 * Splits a WebSocket URL into host, port and security, and puts one together again. The host is
 * kept without brackets; Url adds them for IPv6 and writes the port even if it is the default.
 */
#include "database/protocol/Address.h"

#include <fmt/core.h>

#include "core/NumberText.h"

namespace dunmere::db {
namespace {

constexpr std::string_view kPlain = "ws://";
constexpr std::string_view kSecure = "wss://";
constexpr int kPlainPort = 80;
constexpr int kSecurePort = 443;
constexpr int kMaxPort = 65535;

}  // namespace

Result<Address> Address::Parse(std::string_view url) {
  const auto invalid = Failure(fmt::format("\"{}\" is not an address like ws://HOST:PORT or wss://HOST:PORT", url));
  const bool isSecure = url.starts_with(kSecure);
  if (!isSecure && !url.starts_with(kPlain)) return invalid;
  std::string_view host = url.substr((isSecure ? kSecure : kPlain).size());
  if (host.ends_with('/')) host.remove_suffix(1);

  std::optional<int> port = isSecure ? kSecurePort : kPlainPort;
  // A closing bracket at the end means that the last colon belongs to an IPv6 host: "[::1]" keeps
  // the default port, while "[::1]:8080" is split into "[::1]" and 8080.
  if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
    port = ParseInt(host.substr(colon + 1));
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  // One trailing slash is gone by now, so any other, as in a path, makes the address invalid.
  const bool isHostValid = !host.empty() && host.find_first_of("/@ []") == std::string_view::npos;
  if (!isHostValid || !port || *port < 0 || *port > kMaxPort) return invalid;
  return Address{std::string(host), *port, isSecure};
}

std::string Address::Url() const {
  return fmt::format("{}{}:{}", isSecure ? kSecure : kPlain, IsIpv6() ? "[" + host + "]" : host, port);
}

bool Address::IsLoopback() const { return host == "localhost" || host == "::1" || host.starts_with("127."); }

}  // namespace dunmere::db
