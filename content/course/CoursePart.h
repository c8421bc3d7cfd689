// The drawn pieces templates are made of: generated meshes, plain-colour materials and objects
// that draw them. Kept apart from the physics parts (the renderer's and the physics layer's
// headers cannot meet in one source file while each defines its own Bounds).
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class ResourceRegistry;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Zorvik::Content {

class CoursePart {
public:
    CoursePart() = delete;

    // A plain colour; transparent ones blend by alpha, unlit ones ignore the light.
    static std::shared_ptr<Engine::Material> MakeMaterial(std::string name, Engine::Color color,
                                                          bool transparent = false, bool lit = true);
    // Makes the material loadable from the resources under path.
    static void RegisterMaterial(Engine::ResourceRegistry& resources, std::string path,
                                 std::shared_ptr<Engine::Material> material);

    // Generated meshes (m): centred boxes, cylinders and spheres; cones stand on their base.
    static std::shared_ptr<Engine::Mesh> Box(Engine::Vector3 size);
    static std::shared_ptr<Engine::Mesh> Cylinder(float radius, float height);
    static std::shared_ptr<Engine::Mesh> Cone(float bottomRadius, float topRadius, float height);
    static std::shared_ptr<Engine::Mesh> Sphere(float radius);
    // Ground facing up, the texture repeated uvRepeat times along each side.
    static std::shared_ptr<Engine::Mesh> Plane(float width, float depth, Engine::Vector2 uvRepeat);

    // A child named name at a local pose, drawing mesh with material.
    static Engine::GameObject& Add(Engine::GameObject& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                                   std::shared_ptr<Engine::Material> material, Engine::Vector3 localPosition,
                                   Engine::Vector3 localEuler = {});
    // The mesh and material drawn by the object itself.
    static void Draw(Engine::GameObject& object, std::shared_ptr<Engine::Mesh> mesh,
                     std::shared_ptr<Engine::Material> material);
    static Engine::MeshRenderer* Renderer(Engine::GameObject& object);

    // A ribbon lying flat on the road, its points set later (skid marks).
    static void AddFlatLine(Engine::GameObject& object, float width, std::shared_ptr<Engine::Material> material);
};

}  // namespace Zorvik::Content
