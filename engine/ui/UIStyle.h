// The one look of the generated UI: palette, sizes and the resource names of the sprites.
#pragma once

#include "engine/math/Color.h"

namespace Engine::UI {

struct UIStyle {
    // Palette.
    static constexpr Color kPanel = Color::FromBytes(27, 35, 51, 240);       // deep navy
    static constexpr Color kPanelEdge = Color::FromBytes(58, 74, 102);       // its rim
    static constexpr Color kPanelLight = Color::FromBytes(44, 56, 80, 245);  // cards, rows
    static constexpr Color kAccent = Color::FromBytes(60, 195, 195);         // teal
    static constexpr Color kAccentDark = Color::FromBytes(34, 130, 134);
    static constexpr Color kText = Color::FromBytes(240, 244, 248);
    static constexpr Color kTextDark = Color::FromBytes(27, 35, 51);
    static constexpr Color kTextMuted = Color::FromBytes(150, 162, 182);
    static constexpr Color kField = Color::FromBytes(242, 245, 248);
    static constexpr Color kFieldEdge = Color::FromBytes(154, 165, 181);
    static constexpr Color kDisabled = Color::FromBytes(122, 129, 144);
    static constexpr Color kSelection = Color::FromBytes(60, 195, 195, 110);  // selected text

    // Sizes (canvas units on the 1920 x 1080 reference).
    static constexpr float kFontSize = 30.0f;
    static constexpr float kButtonHeight = 84.0f;
    static constexpr float kFieldHeight = 72.0f;

    // Sprite names, all in the folder kSpriteFolder.
    static constexpr const char* kSpriteFolder = "Sprites/UI";
    static constexpr const char* kPanelSprite = "Panel";
    static constexpr const char* kPanelLightSprite = "PanelLight";
    static constexpr const char* kRoundedSprite = "Rounded";  // white, for tinting
    static constexpr const char* kButtonNormal = "ButtonNormal";
    static constexpr const char* kButtonHighlighted = "ButtonHighlighted";
    static constexpr const char* kButtonPressed = "ButtonPressed";
    static constexpr const char* kButtonDisabled = "ButtonDisabled";
    static constexpr const char* kToggleBox = "ToggleBox";
    static constexpr const char* kCheckmark = "Checkmark";
    static constexpr const char* kSliderTrack = "SliderTrack";
    static constexpr const char* kSliderFill = "SliderFill";
    static constexpr const char* kSliderHandle = "SliderHandle";
    static constexpr const char* kInputField = "InputField";
    static constexpr const char* kCircle = "Circle";
    // Icons (white, tinted by the image colour) live in kSpriteFolder + "/Icons".
    static constexpr const char* kIconFolder = "Sprites/UI/Icons";
};

}  // namespace Engine::UI
