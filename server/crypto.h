#pragma once
// The cryptography of mavo-server, all through OpenSSL: random keys, salted key hashes,
// Base64 and the AES-128-CBC envelope of the product search reply.

#include <cstddef>
#include <string>
#include <string_view>

namespace mavo::crypto {

// `count` bytes from the system's secure generator; throws std::runtime_error on failure.
std::string randomBytes(std::size_t count);
// `length` characters of lower-case Latin letters and digits, uniformly drawn.
std::string randomKey(std::size_t length);

// HMAC-SHA-256 of `data` under `key`, as 64 lower-case hex digits.
std::string hmacHex(std::string_view key, std::string_view data);
// Compares two texts in a time that does not depend on where they differ.
bool sameText(std::string_view a, std::string_view b);

std::string base64Encode(std::string_view bytes);
// False on text that is not Base64.
bool base64Decode(std::string_view text, std::string& bytes);

// AES-128-CBC with PKCS#7 padding. `key` and `iv` are 16 bytes each.
std::string aesEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
// False when the key, the IV or the padding does not fit.
bool aesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher, std::string& plain);

} // namespace mavo::crypto
