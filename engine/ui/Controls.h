// Ready-made widgets in the UI's one look (UIStyle, the generated sprites): each call builds the
// objects of one control under a parent and returns its main component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

class Controls {
public:
    // An object with a RectTransform (null parent: the scene's root).
    static GameObject& CreateUIObject(const std::string& name, GameObject* parent);
    // A root canvas scaled from 1920 x 1080, with hit-testing.
    static Canvas& CreateCanvas(const std::string& name, int sortingOrder = 0);
    static Image& CreatePanel(GameObject& parent, const std::string& name = "Panel");
    static Image& CreateImage(GameObject& parent, const std::string& name, std::shared_ptr<const Sprite> sprite);
    static Text& CreateText(GameObject& parent, const std::string& text, float fontSize = UIStyle::kFontSize,
                            const std::string& name = "Text");
    // A raised button that swaps its sprite with its state, with a centred label.
    static Button& CreateButton(GameObject& parent, const std::string& label, const std::string& name = "Button");
    // A square button showing an icon of UIStyle::kIconFolder.
    static Button& CreateIconButton(GameObject& parent, const std::string& icon, const std::string& name = "");
    static Toggle& CreateToggle(GameObject& parent, const std::string& label, const std::string& name = "Toggle");
    static Slider& CreateSlider(GameObject& parent, const std::string& name = "Slider");
    static InputField& CreateInputField(GameObject& parent, const std::string& placeholder,
                                        const std::string& name = "InputField");
    static Dropdown& CreateDropdown(GameObject& parent, const std::vector<std::string>& options,
                                    const std::string& name = "Dropdown");
    // A vertical scroll view: a clipped viewport and a content that grows with its rows (a
    // vertical layout group and a fitter). Rows go under ScrollRect::content.
    static ScrollRect& CreateScrollView(GameObject& parent, const std::string& name = "Scroll View");

    static std::shared_ptr<const Sprite> StyleSprite(const std::string& name);
    static std::shared_ptr<const Sprite> Icon(const std::string& name);
};

}  // namespace Engine::UI
