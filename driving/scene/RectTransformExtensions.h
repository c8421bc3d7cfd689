// Edge offsets of a UI rectangle set one at a time (the menu background stretches this way).
#pragma once

namespace Engine::UI {
class RectTransform;
}

namespace Zorvik::Menu {

class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    // Lower-left offset x := left.
    static void SetLeft(Engine::UI::RectTransform& rt, float left);
    // Upper-right offset x := -right.
    static void SetRight(Engine::UI::RectTransform& rt, float right);
    // Upper-right offset y := -top.
    static void SetTop(Engine::UI::RectTransform& rt, float top);
    // Lower-left offset y := bottom.
    static void SetBottom(Engine::UI::RectTransform& rt, float bottom);
};

}  // namespace Zorvik::Menu
