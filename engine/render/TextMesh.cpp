/*
 * Turns a string into a mesh with one quad per visible glyph, textured from the font's atlas.
 * Setters and public fields only store values; Layout compares them with those of the last build
 * and rebuilds when one differs. Size, bounds and draw items each call Layout first, so they agree
 * with the current text.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"

namespace Engine {

TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>("Text")) {}

void TextMesh::SetText(std::string text) { text_ = std::move(text); }

Font* TextMesh::ResolveFont() {
    // The default font is stored in font once found; the result is still null when that could not
    // be loaded.
    if (!font) font = Runtime::Current().Module<RenderModule>().DefaultFont();
    return font.get();
}

void TextMesh::Layout() {
    Font* f = ResolveFont();
    // The atlas generation counts as an input, because glyph positions in the texture are stale
    // once the atlas starts over.
    const bool same = built_ && builtText_ == text_ && builtFont_ == f && f && builtGeneration_ == f->Generation() &&
                      builtFontSize_ == fontSize && builtCharacterSize_ == characterSize &&
                      builtLineSpacing_ == lineSpacing && builtAnchor_ == anchor && builtAlignment_ == alignment &&
                      builtColor_ == color;
    // With no font after a build there is nothing to lay out; a font that turns up later differs
    // from builtFont_ and triggers a rebuild.
    if (same || (!f && built_)) return;
    built_ = true;
    builtText_ = text_;
    builtFont_ = f;
    builtFontSize_ = fontSize;
    builtCharacterSize_ = characterSize;
    builtLineSpacing_ = lineSpacing;
    builtAnchor_ = anchor;
    builtAlignment_ = alignment;
    builtColor_ = color;
    // Cleared before the font check, so a first build without a font leaves an empty mesh of zero
    // size.
    mesh_->Clear();
    size_ = {};
    if (!f) return;

    // Laying out may fill the atlas and start it over; then lay out again with fresh glyphs.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before any glyph is requested, so a restart of the atlas during this pass shows up
        // in the check at the end.
        const std::uint64_t generation = f->Generation();
        const int px = std::max(1, fontSize);
        // With characterSize 1 and a 40 pixel line, a pixel is 0.025 m. A larger fontSize
        // therefore adds detail, not size.
        const float scale = characterSize / std::max(1.0f, f->LineHeight(px));  // metres per pixel
        const float lineHeight = f->LineHeight(px) * lineSpacing;
        // Starts with one line, so empty text still has a line's height and a trailing newline
        // adds an empty line. Carriage returns are dropped, so CRLF counts as one break.
        std::vector<std::u32string> lines(1);
        for (char32_t c : Font::DecodeUtf8(text_)) {
            if (c == U'\n') {
                lines.emplace_back();
            } else if (c != U'\r') {
                lines.back().push_back(c);
            }
        }
        std::vector<float> widths;
        float widest = 0.0f;
        for (const auto& line : lines) {
            float w = 0.0f;
            char32_t previous = 0;
            for (char32_t c : line) {
                // Kerning needs a pair, so a line's first character has none. The drawing loop
                // below must add up the same terms, or alignment drifts from the measured widths.
                if (previous) w += f->Kerning(previous, c, px);
                w += f->GetGlyph(c, px).advance;
                previous = c;
            }
            widths.push_back(w);
            widest = std::max(widest, w);
        }
        const float totalHeight = lineHeight * static_cast<float>(lines.size());
        // Anchors run row by row: value 5 gives column 2 and row 1, right and middle, so the block
        // starts at -widest and its top is half the total height above the origin.
        const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
        const int row = static_cast<int>(anchor) / 3;     // 0 upper, 1 middle, 2 lower
        const float left = column == 0 ? 0.0f : (column == 1 ? -widest * 0.5f : -widest);
        const float top = row == 0 ? 0.0f : (row == 1 ? totalHeight * 0.5f : totalHeight);
        std::vector<Vector3> vertices;
        std::vector<Vector3> normals;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        std::vector<std::uint32_t> indices;
        const float ascender = f->Ascender(px);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            // For a widest line of 100 pixels, a line of 60 is shifted by 0, 20 or 40 for left,
            // centre and right.
            const float lineOffset =
                alignment == TextAlignment::Left
                    ? 0.0f
                    : (alignment == TextAlignment::Center ? (widest - widths[l]) * 0.5f : widest - widths[l]);
            float pen = left + lineOffset;
            // Y points up, so lines step down: top 40, ascender 30 and line height 40 put the
            // baselines at 10 and -30.
            const float baseline = top - ascender - lineHeight * static_cast<float>(l);
            char32_t previous = 0;
            for (char32_t c : lines[l]) {
                if (previous) pen += f->Kerning(previous, c, px);
                const Font::Glyph& g = f->GetGlyph(c, px);
                // Glyphs without an area add no quad, but still move the pen below.
                if (g.width > 0 && g.height > 0) {
                    const float x0 = (pen + g.bearingX) * scale, x1 = (pen + g.bearingX + g.width) * scale;
                    const float y1 = (baseline + g.bearingY) * scale, y0 = (baseline + g.bearingY - g.height) * scale;
                    // Corners go lower left, upper left, upper right, lower right, and the UVs
                    // follow the same order. The second quad has base 4 and triangles 4, 5, 6 and
                    // 4, 6, 7.
                    const auto base = static_cast<std::uint32_t>(vertices.size());
                    vertices.insert(vertices.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
                    normals.insert(normals.end(), 4, Vector3::Back());
                    uv.insert(uv.end(), {{g.uvMin.x, g.uvMin.y},
                                         {g.uvMin.x, g.uvMax.y},
                                         {g.uvMax.x, g.uvMax.y},
                                         {g.uvMax.x, g.uvMin.y}});
                    colors.insert(colors.end(), 4, color);
                    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
                }
                pen += g.advance;
                previous = c;
            }
        }
        // Earlier quads of this pass may hold UVs from before the atlas restarted, so the first
        // pass is discarded. The second is kept either way, which ends the loop.
        if (f->Generation() != generation && attempt == 0) continue;
        builtGeneration_ = f->Generation();
        size_ = {widest * scale, totalHeight * scale};
        mesh_->SetVertices(std::move(vertices));
        mesh_->SetNormals(std::move(normals));
        mesh_->SetUv(std::move(uv));
        mesh_->SetColors(std::move(colors));
        mesh_->SetTriangles(std::move(indices), 0);
        break;
    }
    // Only an empty slot 0 gets this unlit, transparent material; one already set is kept.
    if (!GetSharedMaterial()) {
        auto material = Material::Create("Text", Color::White(), RenderMode::Transparent);
        material->lit = false;
        SetSharedMaterial(std::move(material));
    }
    // Written into the shared material itself, so other renderers using that material get this
    // atlas as well.
    GetSharedMaterial()->mainTexture = f->Atlas();
}

Vector2 TextMesh::LocalSize() {
    // The size is in local metres, before the transform's scale.
    Layout();
    return size_;
}

Bounds TextMesh::WorldBounds() const {
    // Culling asks before drawing: lay out first so the bounds cover the text.
    const_cast<TextMesh*>(this)->Layout();
    return MeshWorldBounds(*mesh_);
}

void TextMesh::CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) {
    Layout();
    // Double sided, so the text can also be seen from behind.
    AddMeshItems(*mesh_, LocalToWorld(), MeshWorldBounds(*mesh_), view, out, true);
}

}  // namespace Engine
