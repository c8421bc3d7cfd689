// How a surface looks: a named colour with alpha, a main texture with offset and scale, lit or
// unlit, opaque or blended. Renderers share materials; an instance changes only its renderer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class RenderMode {
    Opaque,       // depth-written, drawn first, alpha ignored
    Transparent,  // blended by alpha, drawn after the opaque ones from far to near
};

class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color color = Color::White(), RenderMode mode = RenderMode::Opaque);
    static std::shared_ptr<Material> Create(std::string name, Color color = Color::White(),
                                            RenderMode mode = RenderMode::Opaque);
    // A copy with the same values (and " (Instance)" added to the name, as the classic engine does).
    std::shared_ptr<Material> Instantiate() const;

    const std::string& Name() const { return name; }

    // Texture and colour by shader property name: "_MainTex" and "_Color" are the ones used;
    // other names are ignored (reads give none).
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    bool IsTransparent() const { return renderMode == RenderMode::Transparent; }

    std::string name;
    Color color = Color::White();           // multiplies the texture; alpha used when transparent
    std::shared_ptr<Texture> mainTexture;   // none: plain colour
    Vector2 mainTextureOffset{0.0f, 0.0f};  // added to texture coordinates (texture widths)
    Vector2 mainTextureScale{1.0f, 1.0f};   // repeats of the texture over the surface
    RenderMode renderMode = RenderMode::Opaque;
    bool lit = true;                  // false: the colour shows as is, no light or shade
    bool doubleSided = false;         // draw back faces too
    Color emission = Color::Clear();  // added light of its own (rear lights), rgb only
    float specular = 0.15f;           // strength of the highlight (0 matte .. 1 glossy)
    float smoothness = 24.0f;         // highlight exponent
    bool receiveFog = true;
};

}  // namespace Engine
