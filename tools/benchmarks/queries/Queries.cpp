/*
 * Times five queries of the cloud client against a test server that holds 100,000 players. All the
 * benchmarks share one `World`, which is filled and signed in on first use. Each round then asks
 * one question through a function pointer and waits until the client is idle.
 */
#include <benchmark/benchmark.h>

#include "data/cloud/CloudClient.h"
#include "data/records/RecordJson.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

constexpr int kPlayers = 100'000;
constexpr int kOpponents = 3;

// Padding with zeros to 28 characters makes the keys sort as text in the order of their numbers.
std::string KeyOf(int player) { return fmt::format("{:028}", player); }

/// A server on which each player has a profile, a rating and a lot, and a client signed in to it.
struct World {
  World() {
    const auto storage = server.OpenStorage();
    storage->Transact([&] {
      for (int i = 0; i < kPlayers; ++i) AddPlayer(db::Tree(*storage), KeyOf(i));
    });
    cloud.Initialize();
    cloud.CreateUser("bench@test", "secret-1");
    cloud.WaitUntilIdle();
  }

  void AddPlayer(db::Tree tree, const std::string& key) {
    const std::array goods = {"Bullets", "Food", "Water", "Wood"};
    const OnlineUser user{.nick = "Player", .indx = fmt::format("{:.2f}", random.Value()), .sc = random.Range(0, 9999)};
    tree.Put({"users", key}, ToJson(user));
    tree.Put({"rtngs", key}, ToJson(user));
    tree.Put({"market", key}, ToJson(OnlineMarket{.lot = random.Pick(goods), .cnt = 1, .wlot = "Fuel", .wcnt = 1}));
  }

  // The order of these members matters: `cloud` is built from `server` and `folder`, so both must
  // stand above it, and it is destroyed before them.
  Random random{1};
  TestServer server;
  TempFolder folder;
  CloudClient cloud{server.PointHere(folder.Path()), folder.Path()};
};

/// From the game's call to its outcome, over loopback.
void Query(benchmark::State& state, CloudRequest (*ask)(World&)) {
  // Built once, before the first timed round, and kept for the later benchmarks, as filling the
  // server anew for each would take long.
  static World world;
  for ([[maybe_unused]] auto round : state) {
    const CloudRequest request = ask(world);
    world.cloud.WaitUntilIdle();
    // An empty answer could come back quickly and pass for a good time, so it ends the benchmark
    // with an error instead.
    if (!request->snapshot.Exists()) return state.SkipWithError("the query found nothing");
  }
}

CloudRequest Ratings(World& world) { return world.cloud.GetRatings(); }
CloudRequest Opponents(World& world) { return world.cloud.GetEnemies(kOpponents, world.random); }
CloudRequest Market(World& world) { return world.cloud.GetMarketLots(""); }
CloudRequest FilteredMarket(World& world) { return world.cloud.GetMarketLots("Food"); }
// Passes the key of player 10,000, a tenth of the way through the keys.
CloudRequest DeepMarketPage(World& world) { return world.cloud.GetMoreMarketLots("Food", KeyOf(kPlayers / 10)); }

// Waiting for an answer costs this thread no CPU time, so only the wall clock shows the whole
// delay.
void WallTime(benchmark::internal::Benchmark* run) { run->UseRealTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Query, Ratings, Ratings)->Apply(WallTime);
BENCHMARK_CAPTURE(Query, Opponents, Opponents)->Apply(WallTime);
BENCHMARK_CAPTURE(Query, Market, Market)->Apply(WallTime);
BENCHMARK_CAPTURE(Query, FilteredMarket, FilteredMarket)->Apply(WallTime);
BENCHMARK_CAPTURE(Query, DeepMarketPage, DeepMarketPage)->Apply(WallTime);

}  // namespace
}  // namespace dunmere
