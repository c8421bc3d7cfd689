/*
 * Creates and copies materials, and maps property names to plain fields. Names must match exactly,
 * case included; with an unknown one, setters change nothing and getters return null, the clear
 * colour or a zero offset.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::string name_, Color color_, RenderMode mode)
    : name(std::move(name_)), color(color_), renderMode(mode) {}

std::shared_ptr<Material> Material::Create(std::string name, Color color, RenderMode mode) {
    return std::make_shared<Material>(std::move(name), color, mode);
}

std::shared_ptr<Material> Material::Instantiate() const {
    // The copy gets its own colours and numbers but shares the texture object, so a change inside
    // the texture shows in both.
    auto copy = std::make_shared<Material>(*this);
    constexpr std::string_view kSuffix = " (Instance)";
    // An instance of an instance keeps its name: "Paint" becomes "Paint (Instance)" once. The size
    // test comes first because the subtraction would wrap on shorter names.
    if (copy->name.size() < kSuffix.size() ||
        copy->name.compare(copy->name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        copy->name += kSuffix;
    }
    return copy;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (property == "_MainTex") mainTexture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return property == "_MainTex" ? mainTexture : nullptr;
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == "_Color") {
        color = value;
    } else if (property == "_EmissionColor") {
        emission = value;
    }
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    if (property == "_EmissionColor") return emission;
    return Color::Clear();
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (property == "_MainTex") mainTextureOffset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    return property == "_MainTex" ? mainTextureOffset : Vector2{};
}

}  // namespace Engine
