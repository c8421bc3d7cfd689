/*
 * Scans a format string once from left to right and turns it into an ordered list of tokens, each
 * a specifier with its repeat count or a run of literal text. Parse chooses a branch by the
 * current character and moves the index past what it used, while AddLiteral joins neighbouring
 * literals. Which letters carry meaning is left to the caller's isSpecifier. A malformed format
 * throws, so no partial pattern gets out.
 */
#include "engine/text/FormatPattern.h"

#include <stdexcept>

namespace Engine {

FormatPattern FormatPattern::Parse(std::string_view format, bool (*isSpecifier)(char), bool otherCharactersAreLiteral) {
    FormatPattern pattern;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                throw std::invalid_argument("format has an unclosed quote: " + std::string(format));
            }
            pattern.AddLiteral(format.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size())
                throw std::invalid_argument("format ends in a backslash: " + std::string(format));
            pattern.AddLiteral(format.substr(i + 1, 1));
            i += 2;
        } else if (c == '%') {
            // "%d" is the specifier d alone (a one-letter format would mean a standard format).
            if (i + 1 >= format.size() || !isSpecifier(format[i + 1])) {
                throw std::invalid_argument("format has a misplaced %: " + std::string(format));
            }
            pattern.tokens_.push_back({format[i + 1], 1, {}});
            i += 2;
        } else if (isSpecifier(c)) {
            // One run of a letter makes one token: "hhmm" gives h with count 2, then m with count
            // 2.
            size_t end = i + 1;
            while (end < format.size() && format[end] == c) ++end;
            pattern.tokens_.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else if (otherCharactersAreLiteral) {
            pattern.AddLiteral(format.substr(i, 1));
            ++i;
        } else {
            throw std::invalid_argument("format has an unescaped literal '" + std::string(1, c) +
                                        "': " + std::string(format));
        }
    }
    return pattern;
}

void FormatPattern::AddLiteral(std::string_view text) {
    // Specifier 0 marks a literal, so \a\b ends up as the single token "ab".
    if (!tokens_.empty() && tokens_.back().specifier == 0) {
        tokens_.back().literal += text;
    } else {
        tokens_.push_back({0, 0, std::string(text)});
    }
}

}  // namespace Engine
