/*
 * Enciphers and deciphers text with DES in CBC mode, padded to whole blocks. The key also serves
 * as the starting block of the chain, so both directions need nothing else.
 */
#include "core/DesCipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>

namespace dunmere {
namespace {

std::uint8_t* Bytes(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

// `key` is a copy because the chain overwrites its starting block as it runs; the schedule must be
// set before that. The data is changed in place and must fill whole blocks.
template <auto chain, auto cipher>
void Transform(std::string key, std::string& data) {
  des_ctx context;
  des_set_key(&context, Bytes(key));  // Reports a weak key, but sets it all the same.
  const auto blocks = [](const void* state, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
    cipher(static_cast<const des_ctx*>(state), size, to, from);
  };
  chain(&context, blocks, DES_BLOCK_SIZE, Bytes(key), data.size(), Bytes(data), Bytes(data));
}

}  // namespace

Result<DesCipher> DesCipher::WithKey(std::string_view key) {
  // Taken as unsigned, since a signed char of 0x80 or more would be negative and pass.
  const bool isAscii = std::ranges::all_of(key, [](unsigned char c) { return c < 0x80; });
  if (key.size() != DES_KEY_SIZE || !isAscii) return Failure("a key must be 8 ASCII characters");
  return DesCipher(key);
}

std::string DesCipher::Encipher(std::string_view text) const {
  // Runs from 1 to 8: 13 characters get three bytes of value 3, and 8 get a whole extra block, so
  // there is always padding to remove.
  const std::size_t padding = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
  std::string bytes(text);
  bytes.append(padding, static_cast<char>(padding));
  Transform<cbc_encrypt, des_encrypt>(key_, bytes);
  return bytes;
}

Result<std::string> DesCipher::Decipher(std::string_view bytes) const {
  if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) return Failure("the last block is cut short");
  std::string text(bytes);
  Transform<cbc_decrypt, des_decrypt>(key_, text);
  const std::size_t padding = static_cast<unsigned char>(text.back());
  // The last byte tells how many equal bytes must end the text.
  if (padding == 0 || padding > DES_BLOCK_SIZE || !text.ends_with(std::string(padding, text.back()))) {
    return Failure("it is damaged, or was written under another key");
  }
  text.resize(text.size() - padding);
  return text;
}

}  // namespace dunmere
