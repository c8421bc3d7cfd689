// A hold button that also tells on which side of its middle the press is (-1 left, +1 right) and
// lights the image of that side.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "driving/controls/ControlButton.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {
class Image;
}

namespace Zorvik::Input {

class ControlButtonHold : public ControlButton {
public:
    int HorizontalPosition() const { return horizontalPosition; }
    void SetHorizontalPosition(int value) { horizontalPosition = value; }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    Engine::Vector3 Center() const { return center; }

    std::shared_ptr<const Engine::UI::Sprite> normalSprite;      // side not pressed
    std::shared_ptr<const Engine::UI::Sprite> activeSprite;      // side pressed
    std::array<Engine::Ref<Engine::UI::Image>, 2> buttonImages;  // 0 left, 1 right

protected:
    void Start() override;
    void Update() override;

private:
    void Show(int side);

    std::optional<Engine::UI::PointerEventData> pointerData;  // the current press, or none
    Engine::Vector3 center{};                                 // middle of the rectangle (canvas units)
    int horizontalPosition = 0;                               // -1, 0, +1
};

}  // namespace Zorvik::Input
