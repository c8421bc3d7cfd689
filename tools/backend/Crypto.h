// Random bytes, hashes, HMAC and base64url for the backend's codes and ID tokens (over OpenSSL).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik::Backend {

using Bytes = std::vector<unsigned char>;

class Crypto {
public:
    // Cryptographically strong random bytes; throws when the generator fails.
    static Bytes RandomBytes(std::size_t count);
    // A random text of count bytes in base64url (URL-safe, no padding).
    static std::string RandomToken(std::size_t count);
    // SHA-256 of the text as lower-case hexadecimal.
    static std::string Sha256Hex(std::string_view text);
    static Bytes HmacSha256(const Bytes& key, std::string_view message);
    // Compares in time that does not depend on where the texts differ.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);

    static std::string Base64UrlEncode(std::string_view data);
    static std::string Base64UrlEncode(const Bytes& data);
    // Absent for a character outside the URL-safe alphabet or an impossible length.
    static std::optional<std::string> Base64UrlDecode(std::string_view text);
};

}  // namespace Zorvik::Backend
