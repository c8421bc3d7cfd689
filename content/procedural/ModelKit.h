// Small helpers the generated models are put together with: a child object with a mesh and its
// materials, placed in its parent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Content {

class ModelKit {
public:
    // A child of parent named name, at a local pose, drawing mesh with one material per sub-mesh.
    static Engine::MeshRenderer& AddPart(Engine::Transform& parent, std::string name,
                                         std::shared_ptr<Engine::Mesh> mesh,
                                         std::vector<std::shared_ptr<Engine::Material>> materials,
                                         Engine::Vector3 position = {}, Engine::Vector3 euler = {},
                                         Engine::Vector3 scale = {1, 1, 1});
    // An empty child (a pivot or a marker).
    static Engine::GameObject& AddEmpty(Engine::Transform& parent, std::string name, Engine::Vector3 position = {},
                                        Engine::Vector3 euler = {});
    // A soft dark patch on the ground under an object (sizeX across, sizeZ along, m): the sun's
    // shadow, cheaply.
    static Engine::MeshRenderer& AddBlobShadow(Engine::Transform& parent, float sizeX, float sizeZ,
                                               float darkness = 0.5f, Engine::Vector3 offset = {});
    // Placement matrix from position, Euler degrees and scale.
    static Engine::Matrix4x4 Place(Engine::Vector3 position, Engine::Vector3 euler = {},
                                   Engine::Vector3 scale = {1, 1, 1});
};

}  // namespace Zorvik::Content
