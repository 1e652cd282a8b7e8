#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "Playtest.h"
#include "support/DisplayDrivers.h"
#include "support/TempFolder.h"

// Every allocation of this program is counted, so that a test can tell whether memory is given back. The counts are
// the only state: the memory itself comes from malloc as usual.
namespace {

std::atomic<long> liveAllocations{0};

void* Allocate(std::size_t bytes, std::size_t alignment = 0) {
  void* memory =
      alignment > alignof(std::max_align_t)
          ? std::aligned_alloc(alignment, (std::max<std::size_t>(bytes, 1) + alignment - 1) / alignment * alignment)
          : std::malloc(std::max<std::size_t>(bytes, 1));
  if (!memory) throw std::bad_alloc();
  liveAllocations.fetch_add(1, std::memory_order_relaxed);
  return memory;
}

void Free(void* memory) noexcept {
  if (!memory) return;
  liveAllocations.fetch_sub(1, std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void* operator new(std::size_t bytes, std::align_val_t alignment) {
  return Allocate(bytes, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
  return Allocate(bytes, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept try { return Allocate(bytes); } catch (...) {
  return nullptr;
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept try { return Allocate(bytes); } catch (...) {
  return nullptr;
}
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }

namespace dunmere {
namespace {

constexpr std::array kRound = {"OfflineHome", "OfflineRaid", "MM", "OnlineLab"};
constexpr int kRounds = 25;
/// Rounds that fill most of the caches which are meant to last: pictures, glyphs, sounds and tables. A few entries
/// still arrive later, as rare texts and looks come up, and stop after about 25 rounds.
constexpr int kWarmUpRounds = 5;

/// Goes round the scenes as a player would, drawing every frame as the game's window does, and gives the number of
/// live allocations at the main menu after each round.
std::vector<long> LiveAllocationsPerRound() {
  TempFolder folder;
  Playtest playtest{{folder.Path()}};
  std::optional<Screen> screen;
  if (kUsesDisplayDrivers) screen.emplace(Screen::Mode::Offscreen);
  Game& game = playtest.player.GetGame();
  std::vector<long> counts;
  for (int round = 0; round < kRounds; ++round) {
    for (const char* level : kRound) {
      const auto entered = playtest.Run(std::string("enter ") + level);
      if (!entered) ADD_FAILURE() << level << ": " << entered.error();
      if (screen) screen->ReleaseUnused();
      for (int frame = 0; frame < 45; ++frame) {
        playtest.player.Frame();
        const DrawList& picture = game.Draw();
        if (screen) screen->Present(picture);
      }
      if (std::string_view(level) == "MM") counts.push_back(liveAllocations.load());
    }
  }
  return counts;
}

TEST(SceneChangeTest, AHundredSceneChangesLeaveAsManyLiveAllocations) {
  const std::vector<long> counts = LiveAllocationsPerRound();
  ASSERT_EQ(counts.size(), kRounds);
  // Anything left behind by a scene, however small, would add at least one allocation a round, four a scene change.
  const long growth = counts.back() - counts[kWarmUpRounds - 1];
  EXPECT_LT(growth, kRounds - kWarmUpRounds) << ::testing::PrintToString(counts);
}

}  // namespace
}  // namespace dunmere
