// Signs and checks the backend's ID tokens: header.payload.signature, HMAC-SHA256, base64url.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/backend/Crypto.h"

namespace Zorvik::Backend {

class TokenSigner {
public:
    enum class Check { Valid, Malformed, Expired };

    struct Verdict {
        Check check = Check::Malformed;
        std::string subject;         // the signed-in user's id, when valid
        std::string session;         // the sign-in session the token was issued for (may be empty)
        std::int64_t expiresAt = 0;  // Unix time from which the token is expired (s)
    };

    explicit TokenSigner(Bytes key) : key_(std::move(key)) {}

    std::string Issue(std::string_view subject, std::int64_t issuedAt, std::int64_t expiresAt,
                      std::string_view session = {}) const;
    // Malformed for anything not signed by this key; Expired for a good token from its expiry on.
    Verdict Verify(std::string_view token, std::int64_t now) const;

private:
    std::string Sign(std::string_view signingInput) const;

    Bytes key_;  // HMAC key, generated at the first start and kept in the database
};

}  // namespace Zorvik::Backend
