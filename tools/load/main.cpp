/*
 * Reads the options of a load run, signs in that many players, then has them ask for the chosen
 * work and prints the rate and spread of the answers. Sign-in comes first, as the run drives the
 * players it made. A standard exception from any step is logged and gives exit code 1.
 */
#include <CLI/CLI.hpp>

#include "LoadRun.h"
#include "core/Log.h"
#include "database/protocol/SocketLoop.h"

int main(int argc, char** argv) try {
  using namespace dunmere;

  std::string address;
  std::size_t clients = 100;
  int seconds = 10;
  LoadWork work = LoadWork::Saves;
  int threads = 2;
  CLI::App app(
      "Measures how many bases a server saves or reads, over plain ws://. It leaves accounts behind: use a scratch "
      "database.");
  app.add_option("--address", address, "ws://HOST:PORT")->required();
  app.add_option("--clients", clients, "Players at once")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--seconds", seconds, "How long they ask")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--work", work, "saves or reads")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, LoadWork>{{"saves", LoadWork::Saves}, {"reads", LoadWork::Reads}}))
      ->capture_default_str();
  app.add_option("--threads", threads, "Threads, each serving its share of the players")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  // Returns from main at once on a bad option or on --help, before anything connects.
  CLI11_PARSE(app, argc, argv);

  db::AllowManyConnections();
  LoadRun run(OrFatal(db::Address::Parse(address)), threads);
  run.SignIn(clients);
  fmt::print("signed_in={}\n", clients);
  // Output to a pipe or file is buffered, so without the flush a script would see this line only
  // after the whole run.
  std::fflush(stdout);

  const LoadFigures figures = run.Run(work, std::chrono::seconds(seconds));
  fmt::print("answers={} answers_per_s={:.0f}\n", figures.answers, figures.answersPerSecond);
  fmt::print("median_ms={:.1f} p90_ms={:.1f} p99_ms={:.1f} most_ms={:.1f}\n", figures.medianMs, figures.p90Ms,
             figures.p99Ms, figures.mostMs);
  return 0;
} catch (const std::exception& error) {
  dunmere::Log("dunmere-load: {}", error.what());
  return 1;
}
