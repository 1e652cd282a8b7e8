#pragma once

#include <cstddef>

namespace dunmere::db {

inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;

inline constexpr std::size_t kMaxRequestBytes = 512 * kKiB;
/// The first line of a request, which holds everything but the values.
inline constexpr std::size_t kMaxHeadBytes = 16 * kKiB;
/// What may wait to be sent on one connection, and so the size of the largest reply.
inline constexpr std::size_t kMaxQueuedBytes = 32 * kMiB;

inline constexpr std::size_t kMaxPathDepth = 8;
inline constexpr std::size_t kMaxSegmentBytes = 128;
inline constexpr std::size_t kMaxWritesPerCommit = 16;
inline constexpr int kMaxQueryLimit = 200;

/// The message counter of a chat stops here; from then on each post takes the oldest message away.
inline constexpr int kFullChat = 31;

// The most that a base may hold in its lists. The game's rules bound survivors (two a room, eight rooms) and penned
// zombies (twenty a pen, two pens); the others are far beyond what a long game gathers (a late base has about 100
// guns, 40 defences and 200 cards), and low enough that a base loads and plays in a moment.
inline constexpr int kMaxBaseSurvivors = 16;
inline constexpr int kMaxBaseZombies = 40;
inline constexpr int kMaxBaseGuns = 500;
inline constexpr int kMaxBaseFences = 300;
inline constexpr int kMaxBaseCards = 2000;     ///< Deck and free cards together.
inline constexpr int kMaxBaseOrders = 20;      ///< Wanted orders.
inline constexpr int kMaxBaseLotKeys = 50;     ///< The player's own lots in `mrkt`.
inline constexpr int kMaxBaseCarriers = 1000;  ///< Zombies handed to the epidemic.
inline constexpr int kMaxTraderGoods = 100;    ///< Guns, and as many cards, that the night trader offers.

/// Lots that one account may have in the market at a time, open or bought. The game lets a player have 5; the rest
/// is room for lots that a lost connection left behind.
inline constexpr int kMaxOpenLots = 10;
/// All that one account has made: its base, its profile, lots, chat messages.
inline constexpr std::size_t kMaxStoredBytes = 2 * kMiB;

/// Password hashes that the connections of one address may have waiting or running.
inline constexpr int kMaxHashesPerAddress = 4;

/// For each connection; the same number holds for its removals on disconnect.
inline constexpr std::size_t kMaxListeners = 16;
/// A client that has more requests unanswered is dropped.
inline constexpr std::size_t kMaxUnanswered = 64;

}  // namespace dunmere::db
