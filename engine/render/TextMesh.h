// Text shown in the 3D world (the number plates): one or more lines of UTF-8 text laid out with
// the font, facing the object's -Z side like a quad, anchored and aligned as asked.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    TextMesh();

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    Bounds WorldBounds() const override;
    void CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) override;
    // Size of the laid-out text in the object's space (m), after the latest layout.
    Vector2 LocalSize();
    const Mesh& GlyphMesh() {
        Layout();
        return *mesh_;
    }

    std::shared_ptr<Font> font;   // none: the default font
    int fontSize = 64;            // pixel size the glyphs are rasterised at
    float characterSize = 0.25f;  // height of one line (m)
    float lineSpacing = 1.0f;     // times the font's line height
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::White();

private:
    void Layout();
    Font* ResolveFont();

    std::string text_;
    std::shared_ptr<Mesh> mesh_;
    Vector2 size_{};  // (m)
    // What the mesh was last laid out from.
    std::string builtText_;
    const Font* builtFont_ = nullptr;
    std::uint64_t builtGeneration_ = 0;
    int builtFontSize_ = 0;
    float builtCharacterSize_ = 0, builtLineSpacing_ = 0;
    TextAnchor builtAnchor_ = TextAnchor::MiddleCenter;
    TextAlignment builtAlignment_ = TextAlignment::Center;
    Color builtColor_;
    bool built_ = false;
};

}  // namespace Engine
