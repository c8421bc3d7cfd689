// A .NET-style custom date/time format string split into specifiers and literal text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FormatPattern {
public:
    struct Token {
        char specifier = 0;   // the repeated specifier letter; 0 for literal text
        int count = 0;        // how many times the specifier letter repeats
        std::string literal;  // the text of a literal token
    };

    // Splits format. Quoted text ('...' or "...") and backslash escapes are literals; "%c" is the
    // specifier c on its own. A character for which isSpecifier is false is a literal when
    // otherCharactersAreLiteral holds and an error otherwise. Throws std::invalid_argument for a
    // malformed format (misuse by the caller): unknown character, open quote, dangling \ or %.
    static FormatPattern Parse(std::string_view format, bool (*isSpecifier)(char), bool otherCharactersAreLiteral);

    const std::vector<Token>& Tokens() const { return tokens_; }

private:
    void AddLiteral(std::string_view text);

    std::vector<Token> tokens_;  // in format order; adjacent literals merged
};

}  // namespace Engine
