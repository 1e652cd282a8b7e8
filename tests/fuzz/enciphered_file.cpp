#include <cstdlib>

#include "core/DesCipher.h"
#include "data/records/RecordJson.h"
#include "support/GameData.h"

using namespace dunmere;

/// Takes the input as the bytes of a base file, and as a text to store in one.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const DesCipher cipher = OrFatal(DesCipher::WithKey(ShippedSettings().Text("BaseFileKey")));
  const std::string bytes(data, size);
  if (const Result<std::string> text = cipher.Decipher(bytes)) {
    if (cipher.Encipher(*text) != bytes) std::abort();
    (void)FromJson<KVMRJSON>(*text);
  }
  if (cipher.Decipher(cipher.Encipher(bytes)) != bytes) std::abort();
  return 0;
}
