// Appends JSON values to an answer's text, for lists written row by row instead of built as a
// document first: the same text the document's compact dump would give, at a fraction of the cost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zorvik::Backend::JsonText {

// A JSON string: quotes, escapes, and invalid UTF-8 replaced by U+FFFD, as the answers' dump does.
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, std::int64_t value);

}  // namespace Zorvik::Backend::JsonText
