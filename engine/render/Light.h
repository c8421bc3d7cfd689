// The sun: one directional light shining along its object's forward axis. The first enabled
// light of the scene lights everything.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {

class RenderModule;

enum class LightType { Directional };

class Light : public Behaviour {
public:
    ~Light() override;

    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;  // multiplies the colour

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderModule* module_ = nullptr;
};

}  // namespace Engine
