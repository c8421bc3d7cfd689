// How a canvas grows with the screen: constant pixels, or scaled from a reference resolution.
#pragma once

#include <cmath>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};  // px the layout was made for
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0: follow the width, 1: follow the height
    float scaleFactor = 1.0f;         // px per canvas unit in constant mode

    // Screen px per canvas unit for a screen of the given size.
    float ScaleFor(Vector2 screen) const {
        if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
        const float sx = screen.x / referenceResolution.x;
        const float sy = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::Expand:
                return sx < sy ? sx : sy;
            case ScreenMatchMode::Shrink:
                return sx > sy ? sx : sy;
            case ScreenMatchMode::MatchWidthOrHeight:
                break;
        }
        // Blended in log space so that doubling and halving weigh the same.
        const float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
        return std::exp2(std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
    }
};

}  // namespace Engine::UI
