// The profile's templates: "menu/profile/profileCanvas" (the overview or the registration form,
// and the two race histories), the history row, and "menu/profile/termsandconditionsPopup".
#pragma once

#include <array>
#include <string_view>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"

namespace Zorvik::Content {

class ProfileTemplates {
public:
    ProfileTemplates() = delete;

    static constexpr int kSortingOrder = 20;    // above the lobby's background and header
    static constexpr float kRowHeight = 76.0f;  // a history row (canvas units)
    // The gender drop-down: the first option is sent as "Male", the other as "Female".
    static constexpr std::array<std::string_view, 2> kGenders{"Laki-laki", "Perempuan"};

    static void Register(Engine::ResourceRegistry& resources);
    static Engine::ObjectTemplate Profile();
    static Engine::ObjectTemplate HistoryRow();
    static Engine::ObjectTemplate TermsPopup();
};

}  // namespace Zorvik::Content
