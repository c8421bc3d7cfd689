// A colour tab of the garage: its colour and the picture tinted with it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "framework/input/TabButton.h"

namespace Zorvik::Menu {

class CarColor : public Quillfen::Input::TabButton {
public:
    Engine::Color color = Engine::Color::White();  // the paint this tab stands for
    Engine::Ref<Engine::UI::Image> image;          // the swatch

    // Takes the path and the colour and tints the swatch (offered to the scene data).
    void Initalize(const std::string& tabPath, Engine::Color tint);
};

}  // namespace Zorvik::Menu
