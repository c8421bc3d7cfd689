// The root of a UI tree drawn over the screen, or a nested canvas inside one. Root canvases are
// sized to the screen (scaled by their CanvasScaler) and drawn in sortingOrder; a nested canvas
// with overrideSorting takes its own place in that order. Disabled, it hides its whole subtree.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace Engine::UI {

class CanvasScaler;
class RectTransform;

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;          // higher draws on top and is hit first
    bool overrideSorting = false;  // nested canvases: sort by their own sortingOrder
    Ref<Camera> worldCamera;       // the menus' UI camera; canvases draw over the screen whatever it is

    bool IsRootCanvas() const;
    // The outermost canvas above (or this one).
    const Canvas& RootCanvas() const;
    // Screen px per canvas unit.
    float ScaleFactor() const { return RootCanvas().scaleFactor_; }

    // Root canvases: takes the screen size and the scaler's factor.
    void ApplyScreen(Vector2 screen);

protected:
    void Awake() override;

private:
    float scaleFactor_ = 1.0f;  // px per canvas unit (root canvases)
    // The scaler and rectangle of the object, as looked up at the component list partsSeen_.
    const CanvasScaler* scaler_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::uint64_t partsSeen_ = ~0ull;
    // What scaleFactor_ was worked out from (the screen and the scaler's settings).
    struct ScaleInputs {
        Vector2 screen;  // px
        Vector2 referenceResolution;
        float matchWidthOrHeight = 0, scaleFactor = 0;
        int mode = 0, matchMode = 0;
        bool operator==(const ScaleInputs&) const = default;
    };
    std::optional<ScaleInputs> scaledFrom_;
    // What the canvas's placement was read from when it last stood over the screen unwritten:
    // while these are the same it still stands so (kept only for canvases whose holder is no UI
    // element, as the holder's rectangle would count too).
    struct Stood {
        Vector2 screen;                 // px
        float scaleFactor = 0;          // px per canvas unit
        std::uint64_t rectVersion = 0;  // RectTransform::Version
        unsigned poseVersion = 0;       // Transform::Version
        std::uint64_t holderId = 0;     // instance id of what holds the canvas, 0 for none
        std::uint64_t holderWorld = 0;  // its Transform::WorldVersion
        bool operator==(const Stood& o) const {
            return std::memcmp(&screen, &o.screen, sizeof screen) == 0 &&
                   std::memcmp(&scaleFactor, &o.scaleFactor, sizeof scaleFactor) == 0 && rectVersion == o.rectVersion &&
                   poseVersion == o.poseVersion && holderId == o.holderId && holderWorld == o.holderWorld;
        }
    };
    std::optional<Stood> stood_;
};

}  // namespace Engine::UI
