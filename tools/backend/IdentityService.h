// Stand-in for the hosted sign-in service: one-time codes for a local player, signed ID tokens
// with an expiry, and their refresh. Codes and refresh tokens are kept only as hashes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/backend/Database.h"
#include "tools/backend/TokenSigner.h"

namespace Zorvik::Backend {

class IdentityService {
public:
    struct Session {
        std::string uid;             // the player's id at the sign-in service
        std::string idToken;         // signed ID token, the game's bearer credential
        std::string refreshToken;    // exchanged for new ID tokens
        std::int64_t expiresAt = 0;  // Unix time from which the ID token is expired (s)
    };

    // Loads the signing key, or makes one on the first start and stores it.
    IdentityService(Database& db, std::int64_t tokenLifetimeSeconds, std::int64_t codeLifetimeSeconds);

    // A new one-time code for the local player (who is given an id on the first code).
    std::string IssueCode(std::string_view player, std::int64_t now);
    // Absent for an unknown, used or expired code; the code is spent either way.
    std::optional<Session> ExchangeCode(std::string_view code, std::int64_t now);
    // Absent for an unknown or revoked refresh token.
    std::optional<Session> Refresh(std::string_view refreshToken, std::int64_t now);
    void RevokeRefreshTokens(std::string_view uid);
    // The ID tokens of a signed-out session are refused (as not ours) until they would expire.
    void RevokeSession(std::string_view session, std::int64_t now);

    TokenSigner::Verdict Verify(std::string_view idToken, std::int64_t now) const;
    std::int64_t CodeLifetime() const { return codeLifetime_; }

private:
    static Bytes LoadOrCreateKey(Database& db);
    // Every ID token issued from one refresh token shares this id.
    static std::string SessionOf(std::string_view refreshToken);

    Database& db_;                // where identities, codes and refresh tokens live
    TokenSigner signer_;          // signs with the stored key
    std::int64_t tokenLifetime_;  // life of an ID token (s)
    std::int64_t codeLifetime_;   // life of an unused code (s)
};

}  // namespace Zorvik::Backend
