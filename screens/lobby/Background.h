// The full-screen background of the lobby, chosen by menu path from the resource folder
// "Backgrounds": the home picture on the root, the profile picture under "profile", the result
// picture on the result screens; other paths keep the picture shown. Two images swap, so the new
// picture lies over the old one.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "framework/menu/IWidget.h"

namespace Zorvik::Menu {

class Background : public Engine::Behaviour, public Quillfen::Menu::IWidget {
public:
    static constexpr std::string_view kFolder = "Backgrounds";
    static constexpr float kWideAspect = 2.0f;  // from this width / height the picture spans the width
    static constexpr float kSizeB = 3000.0f;    // the free side of imageB (canvas units)
    static constexpr float kSizeA = 5000.0f;    // the free side of imageA (canvas units)

    Engine::Ref<Engine::UI::Image> imageA;
    Engine::Ref<Engine::UI::Image> imageB;

    void OnMenuChanged(const std::string& path) override;
    void SetHome();
    void SetBackground(const std::string& backgroundName);

    // The picture a path asks for; empty: keep the picture.
    static std::string PictureFor(const std::string& path);

    bool CurrentlyA() const { return currentlyA; }
    bool CurrentlyHome() const { return currentlyHome; }
    const std::string& Current() const { return current; }

private:
    bool currentlyA = false;     // imageA holds the current picture (the next goes to imageB)
    bool currentlyHome = false;  // the home picture is shown
    std::string current;         // the picture shown
};

}  // namespace Zorvik::Menu
