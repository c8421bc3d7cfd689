// Key order that ignores ASCII letter case, character by character (enumeration name lookups).
#pragma once

#include <string_view>

namespace Quillfen::Utility {

struct OrdinalIgnoreCaseLess {
    using is_transparent = void;

    static constexpr char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

    constexpr bool operator()(std::string_view a, std::string_view b) const {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto ca = static_cast<unsigned char>(Upper(a[i]));
            const auto cb = static_cast<unsigned char>(Upper(b[i]));
            if (ca != cb) return ca < cb;
        }
        return a.size() < b.size();
    }
};

}  // namespace Quillfen::Utility
