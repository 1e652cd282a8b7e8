#include <cstdlib>

#include "data/classic/ClassicXml.h"

using namespace dunmere;

/// Whatever is read can be saved and read again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const Result<KVMRXML> record = FromXml({data, size});
  if (record && FromXml(ToXml(*record)) != *record) std::abort();
  return 0;
}
