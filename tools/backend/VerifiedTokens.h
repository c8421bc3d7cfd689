// The ID tokens one worker has verified, with the player each names, kept while the database is
// unchanged: a repeated bearer skips the signature check, the revocation look-up and the player
// look-up. Any write to the file (a logout's revocation among them) empties it, and a token is
// never taken from it from its expiry on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/backend/Database.h"

namespace Zorvik::Backend {

class VerifiedTokens {
public:
    // The player of a token kept under this version of the database that has not expired by now.
    // A miss is verified in full by the caller and then kept, under the version given here.
    std::optional<std::int64_t> Find(std::string_view token, std::int64_t now, Database::Version version);
    void Keep(std::string_view token, std::int64_t expiresAt, std::int64_t playerId);

private:
    struct Entry {
        std::int64_t expiresAt = 0;  // Unix time from which the token is expired (s)
        std::int64_t playerId = 0;   // the player it names
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    static constexpr std::size_t kMaxTokens = 4096;  // kept at once; more empties the set

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> tokens_;  // by token text
    Database::Version version_{-1, -1};                                     // that the tokens were kept under
};

}  // namespace Zorvik::Backend
