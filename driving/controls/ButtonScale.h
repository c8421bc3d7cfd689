// Grows a tab button while its tab is the selected one of the parent's tab group.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class RectTransform;
}
namespace Quillfen::Input {
class TabButton;
class TabGroup;
}  // namespace Quillfen::Input

namespace Zorvik::Input {

class ButtonScale : public Engine::Behaviour {
public:
    float scaleValue = 1.2f;  // scale of the selected tab
    float pivotX = 0.5f;      // pivot the tab grows from (fraction of its rectangle)
    float pivotY = 0.0f;

    // Scales up when path is this tab's path, else back to 1.
    void OnTabSelected(const std::string& path);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Quillfen::Input::TabButton> tabButton;  // on this object
    Engine::Ref<Quillfen::Input::TabGroup> tabGroup;    // on the parent
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Connection selection;  // to the group's TabSelected
};

}  // namespace Zorvik::Input
