// Names of an enumeration's values, read both ways: value to name (cached on first use, an unnamed
// value as its number) and name or decimal number to value, as enumeration parsing does.
#pragma once

#include <cctype>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zorvik::Stage {

template <class E>
class EnumNameTable {
public:
    EnumNameTable(std::initializer_list<std::pair<E, const char*>> entries) {
        for (const auto& [value, name] : entries) {
            values_.push_back(value);
            names_.emplace_back(name);
        }
    }

    const std::string& AsString(E value) const {
        const int key = static_cast<int>(value);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        std::string name = std::to_string(key);
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (values_[i] == value) {
                name = names_[i];
                break;
            }
        }
        return cache_.emplace(key, std::move(name)).first->second;
    }

    std::optional<E> Parse(std::string_view text) const {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        if (text.empty()) return std::nullopt;
        const char first = text.front();
        if (std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+') {
            if (first == '+') text.remove_prefix(1);
            int number = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
            return static_cast<E>(number);
        }
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == text) return values_[i];
        }
        return std::nullopt;
    }

    // What the generic readers accept: a value name with case ignored, else what Parse reads.
    std::optional<E> Convert(std::string_view text) const {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (EqualsIgnoringCase(names_[i], text)) return values_[i];
        }
        return Parse(text);
    }

    const std::vector<E>& Values() const { return values_; }

private:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    }

    std::vector<E> values_;                               // named values in declaration order
    std::vector<std::string> names_;                      // their names, same order
    mutable std::unordered_map<int, std::string> cache_;  // names handed out so far
};

// Reading an enumeration from its value name (case ignored) or number, as the generic GetEnum
// readers do; specialised next to each enumeration's name cache.
template <class E>
struct EnumParse;

}  // namespace Zorvik::Stage
