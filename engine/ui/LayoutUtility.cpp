/*
 * Answers how large an object wants to be along one axis by asking its enabled layout elements and
 * keeping the answer of the highest priority. The size getters share one query and differ in the
 * value they read. The element list comes from RectTransform, while values, priorities and enabled
 * states are read again on each call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

template <class Read>
float Query(const RectTransform& rect, const Read& read, float fallback) {
    float value = fallback;
    int priority = -1000000;
    for (const RectTransform::LayoutSource& source : rect.LayoutSources()) {
        if (source.behaviour && !source.behaviour->IsActiveAndEnabled()) continue;
        const ILayoutElement* e = source.element;
        const float v = read(*e);
        // A negative answer counts as no opinion, so it cannot hide a lower priority: -1 at
        // priority 2 and 40 at priority 1 give 40.
        if (v < 0) continue;
        const int p = e->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            // Equal priorities take the larger value, so component order does not matter.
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
    // A minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::TakesPart(const RectTransform& rect) {
    if (!rect.gameObject().ActiveInHierarchy() || rect.gameObject().IsDestroying()) return false;
    for (const LayoutElement* e : rect.LayoutOverrides()) {
        if (e->IsActiveAndEnabled() && e->ignoreLayout) return false;
    }
    return true;
}

}  // namespace Engine::UI
