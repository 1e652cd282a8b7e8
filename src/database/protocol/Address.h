#pragma once

#include <string>
#include <string_view>

#include "core/Result.h"

namespace dunmere::db {

struct Address {
  std::string host = "127.0.0.1";
  int port = 0;
  bool isSecure = false;

  /// "ws://HOST:PORT" or "wss://HOST:PORT". The port may be left out; an IPv6 host stands in brackets.
  static Result<Address> Parse(std::string_view url);
  std::string Url() const;

  bool IsLoopback() const;
  bool IsIpv6() const { return host.find(':') != std::string::npos; }
};

}  // namespace dunmere::db
