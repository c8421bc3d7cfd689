// Helpers for slash-separated menu paths ("settings/sound"); comparisons are exact.
#pragma once

#include <string>
#include <string_view>

namespace Quillfen::Menu {

class MenuPath {
public:
    // The first segment (the root that names the menu controller).
    static std::string_view Root(std::string_view path) { return path.substr(0, path.find('/')); }
    // The last segment.
    static std::string_view Last(std::string_view path) {
        const auto slash = path.rfind('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }
    // True when path begins with parent followed by "/" ("settings/sound" lies under "settings").
    static bool IsUnder(std::string_view path, std::string_view parent) {
        return path.size() > parent.size() && path.compare(0, parent.size(), parent) == 0 && path[parent.size()] == '/';
    }
    static bool IsOrUnder(std::string_view path, std::string_view parent) {
        return path == parent || IsUnder(path, parent);
    }
};

}  // namespace Quillfen::Menu
