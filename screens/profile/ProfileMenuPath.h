// Menu and popup paths of the profile.
#pragma once

#include <string_view>

namespace Zorvik::Menu::MenuPath {

struct Profile {
    static constexpr std::string_view Main = "profile";
    static constexpr std::string_view Overview = "profile/overview";
    static constexpr std::string_view HistoryQuickZorvik = "profile/historyquickzorvik";
    static constexpr std::string_view HistoryCompetition = "profile/historycompetition";
    static constexpr std::string_view TermsAndConditions = "profile/termsandconditions";  // a popup
};

}  // namespace Zorvik::Menu::MenuPath
