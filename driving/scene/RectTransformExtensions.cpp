/*
 * Moves one edge of a rectangle by writing back an offset corner with its other coordinate
 * unchanged.
 */
#include "driving/scene/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace Zorvik::Menu {

void RectTransformExtensions::SetLeft(Engine::UI::RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void RectTransformExtensions::SetRight(Engine::UI::RectTransform& rt, float right) {
    // The sign flips here and in SetTop: a right of 10 is stored as an x of -10.
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void RectTransformExtensions::SetTop(Engine::UI::RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(Engine::UI::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

}  // namespace Zorvik::Menu
