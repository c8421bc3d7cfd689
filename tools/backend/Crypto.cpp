/*
 * Wrappers over OpenSSL plus a hand-written base64url codec. A failing OpenSSL call becomes an
 * exception, while text that does not decode is an ordinary outcome and comes back as an absent
 * value. RandomToken feeds the random source into the encoder. Encoder and decoder share one
 * alphabet, held once as a string and once as index arithmetic.
 */
#include "tools/backend/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Zorvik::Backend {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Inverse of kAlphabet: the ranges must change together with that string, or encoded text stops
// decoding. The padding sign '=' gives -1 like other foreign characters.
int AlphabetIndex(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}
}  // namespace

Bytes Crypto::RandomBytes(std::size_t count) {
    Bytes bytes(count);
    // An empty vector may have a null data pointer, so a count of zero skips the generator.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("random generator failed");
    }
    return bytes;
}

std::string Crypto::RandomToken(std::size_t count) { return Base64UrlEncode(RandomBytes(count)); }

std::string Crypto::Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("hash failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

Bytes Crypto::HmacSha256(const Bytes& key, std::string_view message) {
    Bytes mac(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length) == nullptr) {
        throw std::runtime_error("HMAC failed");
    }
    // The buffer was sized for the largest digest; SHA-256 fills 32 bytes, so the tail is cut off.
    mac.resize(length);
    return mac;
}

bool Crypto::ConstantTimeEquals(std::string_view a, std::string_view b) {
    // A length mismatch returns early, so the lengths themselves are not hidden, just the
    // contents.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Crypto::Base64UrlEncode(std::string_view data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(data[i]) << 16) |
                           (static_cast<unsigned char>(data[i + 1]) << 8) | static_cast<unsigned char>(data[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One left-over byte gives two characters, two give three: the byte 0x4D becomes 19 and 16,
    // "TQ".
    const std::size_t rest = data.size() - i;
    if (rest == 1) {
        const unsigned v = static_cast<unsigned char>(data[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
    } else if (rest == 2) {
        const unsigned v = (static_cast<unsigned char>(data[i]) << 16) | (static_cast<unsigned char>(data[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Crypto::Base64UrlEncode(const Bytes& data) {
    return Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::optional<std::string> Crypto::Base64UrlDecode(std::string_view text) {
    // A single left-over character holds 6 bits, less than a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    // Counts the low bits of buffer not yet written out, at most 12. "TQ" yields the byte 0x4D and
    // four zero bits; "TR" leaves 0001 and is refused.
    int bits = 0;
    for (char c : text) {
        const int index = AlphabetIndex(c);
        if (index < 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<unsigned>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // Leftover bits must be zero, so each token has exactly one spelling.
    if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

}  // namespace Zorvik::Backend
