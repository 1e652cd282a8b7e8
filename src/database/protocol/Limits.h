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

/// For each connection; the same number holds for its removals on disconnect.
inline constexpr std::size_t kMaxListeners = 16;
/// A client that has more requests unanswered is dropped.
inline constexpr std::size_t kMaxUnanswered = 64;

}  // namespace dunmere::db
