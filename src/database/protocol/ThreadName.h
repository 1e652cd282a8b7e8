#pragma once

#include <pthread.h>

namespace dunmere::db {

/// Names the calling thread, up to 15 characters, for `top -H`, `perf` and debuggers.
inline void NameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

}  // namespace dunmere::db
