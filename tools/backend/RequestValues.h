// Reads and checks the form, multipart and query values of one request. Each read gives the
// value (or a harmless default) and remembers the first failure, as a text that names the
// field but never its value (which may be an address or a token).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
}

namespace Zorvik::Backend {

class RequestValues {
public:
    explicit RequestValues(const httplib::Request& request) : request_(request) {}

    // The value of a multipart part, or else of a URL-encoded form or query field.
    std::optional<std::string> Raw(const std::string& name) const;
    // A whole decimal number (optional "-", no spaces) within min..max.
    std::int64_t Integer(const std::string& name, std::int64_t min, std::int64_t max);
    // Non-empty UTF-8 text of at most maxCharacters code points, without control characters.
    std::string Text(const std::string& name, std::size_t maxCharacters);
    // A time span ("hh:mm:ss.fff", "d.hh:mm:ss.fffffff"), in milliseconds.
    std::int64_t Span(const std::string& name);
    // A date and time "yyyy-MM-dd HH:mm:ss" (or with "T"), given back with a space.
    std::string DateTime(const std::string& name);
    // Records a failure found by the caller's own rule.
    void Reject(const std::string& name);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    static bool IsCleanText(std::string_view text, std::size_t maxCharacters);
    static std::optional<std::int64_t> ParseInteger(std::string_view text);

private:
    void Fail(std::string text);

    const httplib::Request& request_;  // the request being answered
    std::string error_;                // first failure, empty while all is well
};

}  // namespace Zorvik::Backend
