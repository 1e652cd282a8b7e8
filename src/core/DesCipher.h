#pragma once

#include <string>
#include <string_view>

#include "core/Result.h"

namespace dunmere {

/// DES-CBC with PKCS#7 padding, the key doubling as the initialisation vector. It is the format of the save files,
/// and keeps casual editors out of them. It is no protection for a secret.
class DesCipher {
 public:
  /// The key is 8 ASCII characters.
  static Result<DesCipher> WithKey(std::string_view key);

  std::string Encipher(std::string_view text) const;
  Result<std::string> Decipher(std::string_view bytes) const;

 private:
  explicit DesCipher(std::string_view key) : key_(key) {}

  std::string key_;
};

}  // namespace dunmere
