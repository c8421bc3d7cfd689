/*
 * Builds child objects under a parent transform and hangs meshes on them. AddEmpty creates and
 * poses the object, AddPart adds scale, mesh and renderer to it, and AddBlobShadow hands AddPart a
 * flat plane with a soft dark material. The shadow's texture, material and plane are requested by
 * key from the current GeneratedLibrary, each with a lambda that makes it.
 */
#include "content/procedural/ModelKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/procedural/GeneratedLibrary.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"

namespace Zorvik::Content {

Engine::MeshRenderer& ModelKit::AddPart(Engine::Transform& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                                        std::vector<std::shared_ptr<Engine::Material>> materials,
                                        Engine::Vector3 position, Engine::Vector3 euler, Engine::Vector3 scale) {
    Engine::GameObject& o = AddEmpty(parent, std::move(name), position, euler);
    o.transform().SetLocalScale(scale);
    o.AddComponent<Engine::MeshFilter>(std::move(mesh));
    return o.AddComponent<Engine::MeshRenderer>(std::move(materials));
}

Engine::GameObject& ModelKit::AddEmpty(Engine::Transform& parent, std::string name, Engine::Vector3 position,
                                       Engine::Vector3 euler) {
    Engine::GameObject& o = Engine::GameObject::Create(std::move(name), &parent);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

Engine::MeshRenderer& ModelKit::AddBlobShadow(Engine::Transform& parent, float sizeX, float sizeZ, float darkness,
                                              Engine::Vector3 offset) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    // The key holds darkness in whole hundredths, cut off: 0.5 gives Shadow/50, while 0.501 and
    // 0.509 share one key.
    const std::string key = "Shadow/" + std::to_string(static_cast<int>(darkness * 100));
    auto material = lib.Material(key, [&] {
        auto m = Engine::Material::Create("Shadow", Engine::Color(0, 0, 0, darkness), Engine::RenderMode::Transparent);
        m->lit = false;
        m->receiveFog = true;
        // The picture is white throughout and varies only in alpha; the black comes from the
        // material's colour, so one picture serves every darkness.
        m->mainTexture = lib.Texture("BlobShadow", [] {
            constexpr int kSize = 64;
            Engine::Image image(kSize, kSize, {255, 255, 255, 0});
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
                    // The clamp matters in the corners, where the distance nears 1.41 and the
                    // falloff below would no longer stay at 0.
                    const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                    // Inverted smoothstep: alpha is 1 at r = 0, 0.5 at r = 0.5 and 0 at r = 1,
                    // flat at both ends so no rim shows.
                    const float a = 1.0f - r * r * (3.0f - 2.0f * r);
                    image.SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))});
                }
            }
            auto t = Engine::Texture::Create(std::move(image), "Blob shadow");
            t->wrap = Engine::TextureWrap::Clamp;
            return t;
        });
        return m;
    });
    auto mesh = lib.Mesh("Shadow/Plane", [] { return Engine::MeshFactory::Plane(1, 1); });
    // The plane measures 1 by 1, so the scale is the patch's size; the small lift keeps it off the
    // parent's own ground level.
    Engine::MeshRenderer& r =
        AddPart(parent, "Shadow", mesh, {material}, {offset.x, 0.025f + offset.y, offset.z}, {}, {sizeX, 1, sizeZ});
    r.sortingOrder = -1;  // under everything else that blends
    return r;
}

Engine::Matrix4x4 ModelKit::Place(Engine::Vector3 position, Engine::Vector3 euler, Engine::Vector3 scale) {
    return Engine::Matrix4x4::TRS(position, Engine::Quaternion::Euler(euler), scale);
}

}  // namespace Zorvik::Content
