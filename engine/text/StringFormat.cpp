/*
 * Expands a pattern with numbered items into text. The header's templates wrap the call's
 * arguments in variants; FormatArgumentsTo then walks the pattern once, copies plain characters
 * and cuts each item into index, alignment and format. FormatOne chooses the formatter by the type
 * the variant holds. Misuse throws, and out may by then hold the text built so far.
 */
#include "engine/text/StringFormat.h"

#include <charconv>
#include <stdexcept>

#include "engine/text/NumberFormat.h"

namespace Engine {
namespace {

[[noreturn]] void Malformed(std::string_view pattern) {
    throw std::invalid_argument("malformed composite format: " + std::string(pattern));
}

std::string FormatOne(const StringFormat::Argument& argument, std::string_view format) {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // Booleans need a branch of their own because the integral template of
            // NumberFormat::Format excludes them.
            if constexpr (std::same_as<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if constexpr (std::same_as<T, TimeSpan> || std::same_as<T, DateTime>) {
                return format.empty() ? value.ToString() : value.ToString(format);
            } else {
                return NumberFormat::Format(value, format);
            }
        },
        argument);
}

bool ReadInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "1x" fails, as does a number too large for int.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string StringFormat::FormatArguments(std::string_view pattern, std::span<const Argument> arguments) {
    std::string out;
    FormatArgumentsTo(out, pattern, arguments);
    return out;
}

void StringFormat::FormatArgumentsTo(std::string& out, std::string_view pattern, std::span<const Argument> arguments) {
    // The old text goes before the pattern is read, so pattern must not be a view into out.
    out.clear();
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(pattern);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item ends at the first closing brace, so its format cannot contain one. The colon is
        // found before the comma, which leaves commas in the format alone: "{0,8:#,##0}" splits
        // into the head "0,8" and the format "#,##0".
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) Malformed(pattern);
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        const size_t comma = head.find(',');
        int index = 0;
        int alignment = 0;
        if (!ReadInt(Trim(head.substr(0, comma)), index) || index < 0) Malformed(pattern);
        if (comma != std::string_view::npos && !ReadInt(Trim(head.substr(comma + 1)), alignment)) Malformed(pattern);
        if (static_cast<size_t>(index) >= arguments.size()) {
            throw std::invalid_argument("composite format refers to a missing argument: " + std::string(pattern));
        }
        std::string text = FormatOne(arguments[static_cast<size_t>(index)], format);
        // The alignment is a minimum width in chars, and longer text stays whole. 42 with
        // alignment 5 gets three spaces in front, with -5 three behind.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
        i = close + 1;
    }
}

}  // namespace Engine
