#pragma once

#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "core/Locale.h"
#include "data/cloud/CloudClient.h"
#include "support/TestServer.h"

namespace dunmere {

class CloudFixture : public testing::Test {
 protected:
  static constexpr const char* kPassword = "secret-1";

  /// Connected, but not signed in.
  CloudClient& NewClient() {
    CloudClient& client = clients_.emplace_back(server.PointHere(folder.Path()), folder.Path());
    client.Initialize();
    return client;
  }

  /// Signed in, with a profile.
  CloudClient& NewPlayer(const std::string& nick, const std::string& index = "0.50") {
    CloudClient& client = NewClient();
    Succeed(client, client.CreateUser(nick + "@test", kPassword));
    Succeed(client, client.CreateUserData({.nick = nick, .indx = index}));
    return client;
  }

  static CloudRequest Await(CloudClient& client, CloudRequest request) {
    client.WaitUntilIdle();
    EXPECT_TRUE(request.IsDone());
    return request;
  }

  static CloudRequest Succeed(CloudClient& client, CloudRequest request) {
    EXPECT_FALSE(Await(client, request)->haveErrors) << request->errorMessage;
    return request;
  }

  /// Polls all clients in turn, so that their transactions interleave.
  void AwaitAll(const std::vector<CloudRequest>& requests) {
    while (!std::ranges::all_of(requests, &CloudRequest::IsDone)) {
      for (CloudClient& client : clients_) client.Poll();
      std::this_thread::yield();
    }
  }

  /// Whatever the server has announced so far comes before the answer to a further request.
  static void CatchUp(CloudClient& client) { Succeed(client, client.GetVersion()); }

  TestServer server;
  TempFolder folder;

 private:
  std::list<CloudClient> clients_;
};

}  // namespace dunmere
