/*
 * Turns an HTTP status code into the short text that SessionData puts in its log lines and popups,
 * by a lookup in a table that is built on the first call and reused by later ones.
 */
#include "facade/HttpStatusName.h"

#include <map>

namespace Zorvik {

// Returns a copy of the table's text, so a caller may change or keep the result without touching
// the shared table.
std::string HttpStatusName(int status) {
    static const std::map<int, std::string> names = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {306, "Unused"},
        {307, "TemporaryRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {426, "UpgradeRequired"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    // The table is const, so the lookup uses find, which adds nothing on a miss. 404 gives
    // "NotFound"; 599 has no entry and gives "599", so the result is not empty for either.
    auto it = names.find(status);
    return it != names.end() ? it->second : std::to_string(status);
}

}  // namespace Zorvik
