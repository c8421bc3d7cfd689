// One tab of a tab group: carries a path segment (or choice name) and raises its pointer events
// with it. A selected tab ignores presses, so touching the chosen tab raises nothing.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "framework/input/ITabButtonView.h"
#include "framework/utility/InterfaceRef.h"

namespace Quillfen::Input {

class TabButton : public Engine::Behaviour,
                  public Engine::UI::IPointerDownHandler,
                  public Engine::UI::IPointerExitHandler,
                  public Engine::UI::IPointerUpHandler {
public:
    std::string path;  // the tab's segment or choice name
    Engine::Event<const std::string&> ButtonDown;
    Engine::Event<const std::string&> ButtonUp;
    Engine::Event<const std::string&> ButtonExit;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    // Told whenever Selected is set; game tabs react here.
    virtual void OnSelectedChanged(bool /*selected*/) {}

    const std::string& Path() const { return path; }
    bool Active() const { return _active; }
    // Refreshes the view and makes the input area touchable or not.
    void SetActive(bool active);
    bool Pressed() const { return _pressed; }
    void SetPressed(bool pressed);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshView();

    Engine::Ref<Engine::UI::Image> inputArea;          // the object's own image, taken on waking
    bool _active = true;                               // reacts to the pointer
    bool _pressed = false;                             // held down by a pointer
    bool _selected = false;                            // the group's chosen tab
    Utility::InterfaceRef<ITabButtonView> buttonView;  // the look, found on waking, or none
};

}  // namespace Quillfen::Input
