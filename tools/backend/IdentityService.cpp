/*
 * Signs a local player in by stages: a one-time code is issued, then exchanged for a signed ID
 * token and a refresh token, and the refresh token later yields further ID tokens. Codes and
 * refresh tokens are stored and looked up by SHA-256 hash, so their plain text exists only in what
 * is returned to the caller. A presented ID token is checked by the signer first and against the
 * revoked sessions second. Callers pass the current time in, and the lifetimes are added to it.
 */
#include "tools/backend/IdentityService.h"

namespace Zorvik::Backend {

namespace {
constexpr std::size_t kKeyBytes = 32;     // HMAC-SHA256 key length
constexpr std::size_t kSecretBytes = 32;  // entropy of codes and refresh tokens
constexpr std::size_t kUidBytes = 16;     // entropy of a player's id
constexpr std::string_view kKeyName = "token_signing_key";
}  // namespace

IdentityService::IdentityService(Database& db, std::int64_t tokenLifetimeSeconds, std::int64_t codeLifetimeSeconds)
    : db_(db), signer_(LoadOrCreateKey(db)), tokenLifetime_(tokenLifetimeSeconds), codeLifetime_(codeLifetimeSeconds) {}

Bytes IdentityService::LoadOrCreateKey(Database& db) {
    Database::Transaction transaction(db);
    auto select = db.Prepare("SELECT value FROM settings WHERE key = ?");
    select.Bind(kKeyName);
    Bytes key;
    if (select.Step()) key = select.Blob(0);
    // A missing row leaves the key empty, so the first start and a stored value of the wrong
    // length take the same path. Replacing the key means ID tokens signed with the earlier one no
    // longer verify.
    if (key.size() != kKeyBytes) {
        key = Crypto::RandomBytes(kKeyBytes);
        db.Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES (?, ?)").Bind(kKeyName, key).Run();
    }
    transaction.Commit();
    return key;
}

std::string IdentityService::IssueCode(std::string_view player, std::int64_t now) {
    Database::Transaction transaction(db_);
    // Sweeps out codes that were never exchanged. The bound agrees with ExchangeCode: a code with
    // expires_at 1000 is already dead when now is 1000.
    db_.Prepare("DELETE FROM auth_codes WHERE expires_at <= ?").Bind(now).Run();
    std::string uid;
    auto find = db_.Prepare("SELECT uid FROM identities WHERE player = ?");
    find.Bind(player);
    if (find.Step()) {
        uid = find.Text(0);
    } else {
        // The id is random rather than derived from the player's name, and it is stored so that
        // later codes for the same player lead to the same uid.
        uid = Crypto::RandomToken(kUidBytes);
        db_.Prepare("INSERT INTO identities(uid, player, created_at) VALUES (?, ?, ?)").Bind(uid, player, now).Run();
    }
    std::string code = Crypto::RandomToken(kSecretBytes);
    db_.Prepare("INSERT INTO auth_codes(code_hash, uid, expires_at) VALUES (?, ?, ?)")
        .Bind(Crypto::Sha256Hex(code), uid, now + codeLifetime_)
        .Run();
    transaction.Commit();
    return code;
}

std::optional<IdentityService::Session> IdentityService::ExchangeCode(std::string_view code, std::int64_t now) {
    const std::string hash = Crypto::Sha256Hex(code);
    Database::Transaction transaction(db_);
    auto find = db_.Prepare("SELECT uid, expires_at FROM auth_codes WHERE code_hash = ?");
    find.Bind(hash);
    if (!find.Step()) return std::nullopt;
    const std::string uid = find.Text(0);
    const bool expired = now >= find.Int(1);
    // The code is deleted before its expiry is acted on, and the commit below also runs for an
    // expired one, so no code can be presented twice.
    db_.Prepare("DELETE FROM auth_codes WHERE code_hash = ?").Bind(hash).Run();
    std::optional<Session> session;
    if (!expired) {
        Session s;
        s.uid = uid;
        s.refreshToken = Crypto::RandomToken(kSecretBytes);
        s.expiresAt = now + tokenLifetime_;
        s.idToken = signer_.Issue(uid, now, s.expiresAt, SessionOf(s.refreshToken));
        db_.Prepare("INSERT INTO refresh_tokens(token_hash, uid, created_at) VALUES (?, ?, ?)")
            .Bind(Crypto::Sha256Hex(s.refreshToken), uid, now)
            .Run();
        session = std::move(s);
    }
    transaction.Commit();
    return session;
}

std::optional<IdentityService::Session> IdentityService::Refresh(std::string_view refreshToken, std::int64_t now) {
    auto find = db_.Prepare("SELECT uid FROM refresh_tokens WHERE token_hash = ?");
    find.Bind(Crypto::Sha256Hex(refreshToken));
    if (!find.Step()) return std::nullopt;
    Session s;
    s.uid = find.Text(0);
    // The refresh token is handed back unchanged and no row is written, so it stays usable until
    // RevokeRefreshTokens deletes it. The session id derived from it therefore stays the same
    // across refreshes.
    s.refreshToken = std::string(refreshToken);
    s.expiresAt = now + tokenLifetime_;
    s.idToken = signer_.Issue(s.uid, now, s.expiresAt, SessionOf(s.refreshToken));
    return s;
}

// The "session:" prefix makes this differ from the token_hash column, which hashes the bare token,
// so an id read from an ID token does not match a stored hash. The 32 hex digits kept are 128 bits
// of the digest.
std::string IdentityService::SessionOf(std::string_view refreshToken) {
    // A one-way id: the token cannot be read back from it.
    return Crypto::Sha256Hex("session:" + std::string(refreshToken)).substr(0, 32);
}

TokenSigner::Verdict IdentityService::Verify(std::string_view idToken, std::int64_t now) const {
    auto verdict = signer_.Verify(idToken, now);
    if (verdict.check != TokenSigner::Check::Valid || verdict.session.empty()) return verdict;
    auto revoked = db_.Prepare("SELECT 1 FROM revoked_sessions WHERE session_id = ?");
    revoked.Bind(verdict.session);
    if (revoked.Step()) return TokenSigner::Verdict{};
    return verdict;
}

void IdentityService::RevokeSession(std::string_view session, std::int64_t now) {
    if (session.empty()) return;
    Database::Transaction transaction(db_);
    db_.Prepare("DELETE FROM revoked_sessions WHERE expires_at <= ?").Bind(now).Run();
    // A token issued up to now expires by now + tokenLifetime_, so the row outlives it. With a
    // lifetime of 3600, a token issued at 5000 ends at 8600, and revoking at 6000 keeps the row
    // until 9600.
    db_.Prepare("INSERT OR REPLACE INTO revoked_sessions(session_id, expires_at) VALUES (?, ?)")
        .Bind(session, now + tokenLifetime_)
        .Run();
    transaction.Commit();
}

// Ends refreshing for all of the player's sessions at once. ID tokens already issued are not
// touched, because Verify consults only the revoked sessions.
void IdentityService::RevokeRefreshTokens(std::string_view uid) {
    db_.Prepare("DELETE FROM refresh_tokens WHERE uid = ?").Bind(uid).Run();
}

}  // namespace Zorvik::Backend
