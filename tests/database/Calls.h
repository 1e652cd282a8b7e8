/*
 * Short forms for database requests, shared by tests that talk to a server. Ask turns the client's
 * callback into a return value, and Player uses it to sign up while it is being built.
 */
#pragma once

#include <gmock/gmock.h>

#include "database/client/Client.h"
#include "support/TestServer.h"

namespace dunmere::db {

inline constexpr const char* kPassword = "secret-1";

// GoogleTest finds this by argument type, so it must stay in the namespace of Error.
inline void PrintTo(Error error, std::ostream* out) { *out << NameOf(error); }

inline Reply Ask(Client& client, Request request) {
  // An unanswered request shows up as Timeout instead of passing for success.
  Reply answer{.error = Error::Timeout};
  client.Send(std::move(request), [&](const Reply& reply) { answer = reply; });
  client.WaitUntilIdle();
  return answer;
}

inline Request SigningUp(const std::string& name) {
  return {.op = Op::CreateAccount, .email = name + "@test", .password = kPassword};
}

inline Request SigningIn(const std::string& name, const std::string& password = kPassword) {
  return {.op = Op::SignIn, .email = name + "@test", .password = password};
}

inline Request Write(Path path, std::string json) { return Commit({{std::move(path), std::move(json)}}); }
// Empty text in place of JSON stands for a deletion.
inline Request Delete(Path path) { return Write(std::move(path), ""); }

/// A client with a new account.
struct Player : Client {
  Player(const Address& address, const std::string& name) : Client({address}) {
    EXPECT_EQ(Ask(*this, SigningUp(name)).error, Error::None);
  }
};

}  // namespace dunmere::db
