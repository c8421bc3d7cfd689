// The three variants of the game's one car model, built from code (QuenXR hatchback, QuenLumo
// saloon, QuenTovanel crossover); origin on the ground between the axles, forward +Z.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace Zorvik::Content {

// Sizes the car's physics template should share with the model (m).
struct CarDimensions {
    float length = 4.0f;
    float width = 1.75f;
    float height = 1.45f;
    float wheelBase = 2.5f;  // front to rear axle
    float track = 1.5f;      // left to right wheel centre
    float wheelRadius = 0.31f;
    float wheelWidth = 0.21f;
};

struct CarModelParts {
    Engine::GameObject* root = nullptr;
    Engine::Transform* frontLeftWheel = nullptr;
    Engine::Transform* frontRightWheel = nullptr;
    Engine::Transform* rearLeftWheel = nullptr;
    Engine::Transform* rearRightWheel = nullptr;
    std::vector<Engine::ParticleSystem*> exhausts;
    Engine::GameObject* rearLight = nullptr;                    // brake lights, on while braking
    std::vector<std::pair<Engine::MeshRenderer*, int>> body;    // painted slots
    std::vector<std::pair<Engine::MeshRenderer*, int>> wheels;  // rim slots
    std::pair<Engine::MeshRenderer*, int> decal{nullptr, 0};    // the stripe slot
    std::vector<Engine::TextMesh*> numberTexts;                 // plates
};

class CarModels {
public:
    // Dimensions of a variant by name (QuenXR for an unknown name).
    static CarDimensions Dimensions(std::string_view variant);
    // Builds the named variant's model under root, painted in the variant's default colour with
    // the first rims and stripes.
    static CarModelParts Build(Engine::GameObject& root, std::string_view variant);
};

}  // namespace Zorvik::Content
