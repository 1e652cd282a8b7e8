#include "LoadRun.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Random.h"
#include "database/client/Client.h"
#include "database/protocol/Limits.h"

namespace dunmere {
namespace {

constexpr std::size_t kBaseBytes = 8 * db::kKiB;
/// Hashing is slow on purpose, and the server hashes only so many at once for one address.
constexpr std::size_t kSignInsAtOnce = db::kMaxHashesPerAddress;

auto Now() { return std::chrono::steady_clock::now(); }

/// Made of many small values like a real base, as those cost the server more than one long text. Every gun changes
/// from day to day, so that no page of the stored base stays as it was.
std::string BaseOfDay(int day) {
  std::string json = fmt::format(R"({{"day":{},"guns":[)", day);
  const std::string gun = fmt::format(R"({{"gun":8,"own":"a1b2c3d4","hp":{},"lvl":0}},)", day % 100);
  while (json.size() < kBaseBytes) json += gun;
  json.back() = ']';
  return json + '}';
}

double Percentile(const std::vector<double>& sorted, std::size_t percent) {
  return sorted[sorted.size() * percent / 100];
}

}  // namespace

LoadRun::LoadRun(const db::Address& address, int loops) {
  for (std::size_t loop = 0; loop < static_cast<std::size_t>(std::max(loops, 1)); ++loop) {
    loops_.push_back(OrFatal(db::SocketLoop::Open({
        .address = address,
        // Checking every value would make this program, not the server, the bottleneck.
        .received = [this, loop](
                        auto id,
                        std::string_view message) { answers_.Post({{loop, id}, db::DecodeReplyHead(message)}); },
        .closed = [this, loop](auto id, std::string_view) { answers_.Post({{loop, id}}); },
    })));
    loops_.back()->Start();
  }
}

LoadRun::~LoadRun() {
  for (const auto& loop : loops_) loop->Stop();
}

std::vector<LoadRun::Answer> LoadRun::AwaitAnswers() {
  answers_.WaitUntil(Now() + db::kRequestTimeout);
  std::vector<Answer> answers = answers_.Take();
  if (answers.empty()) throw FatalError("the server does not answer");
  for (const Answer& answer : answers) {
    const db::Error error = answer.reply ? answer.reply->error : db::Error::Disconnected;
    if (error != db::Error::None) throw FatalError(fmt::format("a request failed: {}", db::NameOf(error)));
  }
  return answers;
}

void LoadRun::SignIn(std::size_t players) {
  const auto run = Random::FreshSeed();
  for (std::size_t started = 0; players_.size() < players;) {
    for (; started < std::min(players, players_.size() + kSignInsAtOnce); ++started) {
      const db::Request request{.op = db::Op::CreateAccount,
                                .email = fmt::format("{}-{}@load.invalid", run, started),
                                .password = std::to_string(Random::FreshSeed())};
      db::SocketLoop& loop = *loops_[started % loops_.size()];
      loop.Send(loop.Connect(), db::Encode(request));
    }
    for (const Answer& answer : AwaitAnswers()) players_[answer.connection].userId = answer.reply->snapshot.key;
  }
}

void LoadRun::Send(LoadWork work, const Connection& connection) {
  Player& player = players_[connection];
  player.sentAt = Now();
  const db::Path base{"kvmr", player.userId};
  loops_[connection.first]->Send(
      connection.second,
      db::Encode(work == LoadWork::Reads ? db::Read(base) : db::Commit({{base, BaseOfDay(++player.day)}})));
}

LoadFigures LoadRun::Run(LoadWork work, std::chrono::seconds duration) {
  if (work == LoadWork::Reads) {
    for (const auto& [connection, player] : players_) Send(LoadWork::Saves, connection);
    for (std::size_t saved = 0; saved < players_.size();) saved += AwaitAnswers().size();
  }
  const Time start = Now();
  for (const auto& [connection, player] : players_) Send(work, connection);

  std::vector<double> waits;
  for (std::size_t busy = players_.size(); busy > 0;) {
    for (const Answer& answer : AwaitAnswers()) {
      waits.push_back(
          std::chrono::duration<double, std::milli>(answer.at - players_[answer.connection].sentAt).count());
      if (answer.at < start + duration) {
        Send(work, answer.connection);
      } else {
        --busy;
      }
    }
  }
  const double seconds = std::chrono::duration<double>(Now() - start).count();
  std::ranges::sort(waits);
  return {.answers = waits.size(),
          .answersPerSecond = static_cast<double>(waits.size()) / seconds,
          .medianMs = Percentile(waits, 50),
          .p90Ms = Percentile(waits, 90),
          .p99Ms = Percentile(waits, 99),
          .mostMs = waits.back()};
}

}  // namespace dunmere
