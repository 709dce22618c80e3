/*
 * Wraps OpenSSL for the server's cryptography: secure random bytes and keys drawn from them, hex
 * HMAC-SHA-256, a comparison whose running time follows only the lengths, Base64 in both
 * directions and AES-128-CBC. Encryption and decryption share one helper, `aes`; `aesEncrypt`
 * turns its failure into an exception, while `aesDecrypt` returns it as false, since bad padding
 * on decrypt comes from the input. Each function stands alone and keeps no state between calls.
 */
#include "crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace mavo::crypto {

namespace {

const unsigned char* bytes(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-128-CBC one way over `input`; false when OpenSSL refuses (bad padding on decrypt).
bool aes(bool encrypt, std::string_view key, std::string_view iv, std::string_view input, std::string& output)
{
    // AES-128 needs exactly 16 key and 16 IV bytes; OpenSSL reads that many from each pointer, so
    // shorter views are refused here first.
    if (key.size() != 16 || iv.size() != 16)
        return false;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv), encrypt ? 1 : 0) != 1)
        return false;
    // CBC with padding writes at most one block beyond the input, so 32 spare bytes always
    // suffice; a 20-byte plain text comes out as 32 cipher bytes.
    std::string out(input.size() + 32, '\0');
    int written = 0;
    int last = 0;
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), target, &written, bytes(input), int(input.size())) != 1)
        return false;
    // On encryption this appends the padding block; on decryption it checks and strips the
    // padding, and fails when it is malformed.
    if (EVP_CipherFinal_ex(ctx.get(), target + written, &last) != 1)
        return false;
    out.resize(std::size_t(written + last));
    output = std::move(out);
    return true;
}

} // namespace

std::string randomBytes(std::size_t count)
{
    std::string out(count, '\0');
    // A count of zero skips the generator and returns an empty string.
    if (count && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), int(count)) != 1)
        throw std::runtime_error("the secure random generator failed");
    return out;
}

std::string randomKey(std::size_t length)
{
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    // 252 is the largest multiple of 36 below 256: larger bytes are drawn again, so every
    // character is equally likely.
    std::string key;
    while (key.size() < length) {
        // Each round draws `length` bytes; about 4 in 256 are rejected, so one round nearly always
        // suffices, and a length of 0 draws nothing.
        for (unsigned char b : randomBytes(length)) {
            if (b < 252 && key.size() < length)
                key += kAlphabet[b % kAlphabet.size()];
        }
    }
    return key;
}

std::string hmacHex(std::string_view key, std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // For SHA-256 `size` comes back as 32, giving 64 hex digits.
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), bytes(data), data.size(), digest, &size))
        throw std::runtime_error("HMAC-SHA-256 failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High nibble first, so byte 0xa7 becomes "a7".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

bool sameText(std::string_view a, std::string_view b)
{
    // Unequal lengths mark a difference up front, yet the loop still runs over the shorter text,
    // so the time depends only on the lengths.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string base64Encode(std::string_view input)
{
    // Four characters per started group of three bytes, plus one for the terminating NUL that
    // EVP_EncodeBlock writes and does not count: 5 bytes need 8 characters and a 9-byte buffer.
    std::string out(4 * ((input.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes(input), int(input.size()));
    out.resize(std::size_t(n));
    return out;
}

bool base64Decode(std::string_view text, std::string& output)
{
    // EVP_DecodeBlock only takes whole groups of four characters.
    if (text.size() % 4 != 0)
        return false;
    std::string out(text.size() / 4 * 3 + 1, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes(text), int(text.size()));
    if (n < 0)
        return false;
    // EVP_DecodeBlock keeps the bytes the "=" padding stands for; drop them.
    std::size_t size = std::size_t(n);
    // "QQ==" decodes to n = 3; both checks subtract, leaving 1 byte. "QUI=" loses one, leaving 2.
    if (!text.empty() && text.back() == '=')
        --size;
    if (text.size() > 1 && text[text.size() - 2] == '=')
        --size;
    out.resize(size);
    output = std::move(out);
    return true;
}

std::string aesEncrypt(std::string_view key, std::string_view iv, std::string_view plain)
{
    std::string out;
    if (!aes(true, key, iv, plain, out))
        throw std::runtime_error("AES-128-CBC encryption failed");
    return out;
}

bool aesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher, std::string& plain)
{
    return aes(false, key, iv, cipher, plain);
}

} // namespace mavo::crypto
