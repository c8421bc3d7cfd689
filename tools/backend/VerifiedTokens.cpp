#include "tools/backend/VerifiedTokens.h"

namespace Zorvik::Backend {

std::optional<std::int64_t> VerifiedTokens::Find(std::string_view token, std::int64_t now, Database::Version version) {
    if (version != version_) {
        // Something was written (perhaps a revocation): what was verified before may not hold.
        tokens_.clear();
        version_ = version;
        return std::nullopt;
    }
    const auto found = tokens_.find(token);
    if (found == tokens_.end() || now >= found->second.expiresAt) return std::nullopt;
    return found->second.playerId;
}

void VerifiedTokens::Keep(std::string_view token, std::int64_t expiresAt, std::int64_t playerId) {
    if (tokens_.size() >= kMaxTokens) tokens_.clear();
    tokens_.insert_or_assign(std::string(token), Entry{expiresAt, playerId});
}

}  // namespace Zorvik::Backend
