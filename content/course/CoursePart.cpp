/*
 * Makes the plain-colour materials and simple meshes the course is drawn with and hangs them on
 * game objects. Add creates a child, poses it and hands it to Draw, which attaches the mesh and
 * its material; an object that is to be drawn itself goes straight to Draw. Nothing is kept here
 * between calls. Meshes and materials travel as shared pointers, so one of them can serve several
 * parts, and a later change to it shows on each part that uses it.
 */
#include "content/course/CoursePart.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Content {

std::shared_ptr<Engine::Material> CoursePart::MakeMaterial(std::string name, Engine::Color color, bool transparent,
                                                           bool lit) {
    auto material = Engine::Material::Create(
        std::move(name), color, transparent ? Engine::RenderMode::Transparent : Engine::RenderMode::Opaque);
    // Set before the pointer is handed out, so no part starts with the wrong lighting.
    material->lit = lit;
    return material;
}

void CoursePart::RegisterMaterial(Engine::ResourceRegistry& resources, std::string path,
                                  std::shared_ptr<Engine::Material> material) {
    resources.Register<Engine::Material>(std::move(path), std::move(material));
}

std::shared_ptr<Engine::Mesh> CoursePart::Box(Engine::Vector3 size) { return Engine::MeshFactory::Box(size); }

std::shared_ptr<Engine::Mesh> CoursePart::Cylinder(float radius, float height) {
    return Engine::MeshFactory::Cylinder(radius, height);
}

std::shared_ptr<Engine::Mesh> CoursePart::Cone(float bottomRadius, float topRadius, float height) {
    return Engine::MeshFactory::Cone(bottomRadius, topRadius, height);
}

std::shared_ptr<Engine::Mesh> CoursePart::Sphere(float radius) { return Engine::MeshFactory::Sphere(radius); }

std::shared_ptr<Engine::Mesh> CoursePart::Plane(float width, float depth, Engine::Vector2 uvRepeat) {
    return Engine::MeshFactory::Plane(width, depth, 1, 1, uvRepeat);
}

Engine::GameObject& CoursePart::Add(Engine::GameObject& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                                    std::shared_ptr<Engine::Material> material, Engine::Vector3 localPosition,
                                    Engine::Vector3 localEuler) {
    // The parent is given at creation, so the pose set next is relative to it.
    Engine::GameObject& part = Engine::GameObject::Create(std::move(name), &parent.transform());
    part.transform().SetLocalPosition(localPosition);
    part.transform().SetLocalEulerAngles(localEuler);
    Draw(part, std::move(mesh), std::move(material));
    return part;
}

void CoursePart::Draw(Engine::GameObject& object, std::shared_ptr<Engine::Mesh> mesh,
                      std::shared_ptr<Engine::Material> material) {
    object.AddComponent<Engine::MeshFilter>(std::move(mesh));
    // The renderer takes a list of materials; a part here has a single colour, so the list has one
    // entry.
    object.AddComponent<Engine::MeshRenderer>(std::vector<std::shared_ptr<Engine::Material>>{std::move(material)});
}

Engine::MeshRenderer* CoursePart::Renderer(Engine::GameObject& object) {
    return object.GetComponent<Engine::MeshRenderer>();
}

// Replaces the object's local rotation, so one set before the call is lost.
void CoursePart::AddFlatLine(Engine::GameObject& object, float width, std::shared_ptr<Engine::Material> material) {
    // Facing down, so the ribbon lies on the road.
    object.transform().SetLocalEulerAngles({90, 0, 0});
    auto& line = object.AddComponent<Engine::LineRenderer>();
    // The ribbon faces along the object's own Z axis, which the turn above points at the ground.
    // Aligned to the camera instead, it would tilt off the road as the view moves.
    line.alignment = Engine::LineAlignment::TransformZ;
    line.startWidth = width;
    line.endWidth = width;
    line.SetSharedMaterial(std::move(material));
}

}  // namespace Zorvik::Content
