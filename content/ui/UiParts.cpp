#include "content/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zorvik::Content {

Engine::GameObject& UiParts::Canvas(const std::string& name, int sortingOrder, Engine::Transform* parent) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    Engine::UI::RectTransform::Of(object);
    object.AddComponent<Engine::UI::CanvasScaler>();
    object.AddComponent<Engine::UI::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    return object;
}

Engine::GameObject& UiParts::Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                 Engine::Vector2 offset, Engine::Vector2 size, Engine::Color color) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    auto& rect = Engine::UI::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    if (color.a > 0.0f) object.AddComponent<Engine::UI::Image>().color = color;
    return object;
}

Engine::GameObject& UiParts::Fill(Engine::GameObject& parent, const std::string& name, Engine::Color color) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    Engine::UI::RectTransform::Of(object).Stretch();
    object.AddComponent<Engine::UI::Image>().color = color;
    return object;
}

Engine::UI::Text& UiParts::Label(Engine::GameObject& parent, const std::string& text, float fontSize) {
    Engine::GameObject& object = Engine::GameObject::Create("Label", &parent.transform());
    Engine::UI::RectTransform::Of(object).Stretch();
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = Engine::UI::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

}  // namespace Zorvik::Content
