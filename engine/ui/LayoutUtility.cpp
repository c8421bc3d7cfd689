#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

float Query(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& read, float fallback) {
    float value = fallback;
    int priority = -1000000;
    for (const ILayoutElement* e : rect.gameObject().GetComponents<ILayoutElement>()) {
        if (const auto* b = dynamic_cast<const Behaviour*>(e); b && !b->IsActiveAndEnabled()) continue;
        const float v = read(*e);
        if (v < 0) continue;
        const int p = e->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Query(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::TakesPart(const RectTransform& rect) {
    if (!rect.gameObject().ActiveInHierarchy() || rect.gameObject().IsDestroying()) return false;
    for (const LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>()) {
        if (e->IsActiveAndEnabled() && e->ignoreLayout) return false;
    }
    return true;
}

}  // namespace Engine::UI
