// Menu paths of the garage.
#pragma once

#include <string_view>

namespace Zorvik::Menu::MenuPath {

// Holds the garage's menu paths as compile-time strings: a root and five pages that extend it
// after a slash. SelectCarWidget compares the current path with the car model and car colour
// entries.
struct Modification {
    static constexpr std::string_view Main = "kustomisasi";
    static constexpr std::string_view CarModel = "kustomisasi/carmodel";
    static constexpr std::string_view CarColor = "kustomisasi/carcolor";
    static constexpr std::string_view RimWheel = "kustomisasi/rimwheel";
    static constexpr std::string_view CarStrip = "kustomisasi/carstrip";
    static constexpr std::string_view CarNumber = "kustomisasi/carnumber";
};

}  // namespace Zorvik::Menu::MenuPath
