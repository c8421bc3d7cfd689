// Reads the sizes an object offers to layout (the highest-priority answer of its layout elements).
#pragma once

namespace Engine::UI {

class RectTransform;

class LayoutUtility {
public:
    // axis 0: width, 1: height (canvas units).
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);  // at least the minimum
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether layout groups place this object (active, and not marked to be ignored).
    static bool TakesPart(const RectTransform& rect);
};

}  // namespace Engine::UI
