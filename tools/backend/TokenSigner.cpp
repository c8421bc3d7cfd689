#include "tools/backend/TokenSigner.h"

#include <nlohmann/json.hpp>

namespace Zorvik::Backend {

namespace {
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::string_view kIssuer = "zorvik-backend";
constexpr std::size_t kMaxTokenLength = 4096;  // characters; longer texts are not ours
}  // namespace

std::string TokenSigner::Sign(std::string_view signingInput) const {
    return Crypto::Base64UrlEncode(Crypto::HmacSha256(key_, signingInput));
}

std::string TokenSigner::Issue(std::string_view subject, std::int64_t issuedAt, std::int64_t expiresAt,
                               std::string_view session) const {
    nlohmann::ordered_json payload;
    payload["iss"] = kIssuer;
    payload["sub"] = subject;
    payload["iat"] = issuedAt;
    payload["exp"] = expiresAt;
    if (!session.empty()) payload["sid"] = session;
    const std::string input = Crypto::Base64UrlEncode(kHeader) + "." + Crypto::Base64UrlEncode(payload.dump());
    return input + "." + Sign(input);
}

TokenSigner::Verdict TokenSigner::Verify(std::string_view token, std::int64_t now) const {
    Verdict verdict;
    if (token.empty() || token.size() > kMaxTokenLength) return verdict;
    const auto first = token.find('.');
    const auto last = token.rfind('.');
    if (first == std::string_view::npos || first == last || token.find('.', first + 1) != last) return verdict;
    const std::string_view input = token.substr(0, last);
    if (!Crypto::ConstantTimeEquals(Sign(input), token.substr(last + 1))) return verdict;

    const auto header = Crypto::Base64UrlDecode(token.substr(0, first));
    const auto payloadText = Crypto::Base64UrlDecode(token.substr(first + 1, last - first - 1));
    if (!header || *header != kHeader || !payloadText) return verdict;
    const auto payload = nlohmann::json::parse(*payloadText, nullptr, false);
    if (!payload.is_object()) return verdict;
    const auto sub = payload.find("sub");
    const auto exp = payload.find("exp");
    if (sub == payload.end() || !sub->is_string() || sub->get<std::string>().empty() || exp == payload.end() ||
        !exp->is_number_integer()) {
        return verdict;
    }
    verdict.subject = sub->get<std::string>();
    if (const auto sid = payload.find("sid"); sid != payload.end() && sid->is_string()) {
        verdict.session = sid->get<std::string>();
    }
    verdict.expiresAt = exp->get<std::int64_t>();
    verdict.check = now >= verdict.expiresAt ? Check::Expired : Check::Valid;
    return verdict;
}

}  // namespace Zorvik::Backend
