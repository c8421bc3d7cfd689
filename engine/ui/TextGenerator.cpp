/*
 * Lays out runs in stages, each reading the results of the one before. Runs become one flat list
 * of characters with glyphs and advances, the list is split into spans, spans become line boxes,
 * and placement writes carets and glyph quads. Indices count characters across all runs, newlines
 * included, and spans, lines and carets share them. Glyphs are requested in whole screen pixels,
 * and their measures are divided by ppu to give canvas units.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontLibrary.h"

namespace Engine::UI {
namespace {

// One code point with its run's style applied. The advance is converted to canvas units at once
// because line breaking and placement both add it up.
struct Char {
    char32_t cp = 0;
    GlyphInfo glyph;       // px
    LineMetrics metrics;   // px
    float advance = 0.0f;  // canvas units
    Color color;
};

}  // namespace

TextLayout TextGenerator::Generate(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& s) {
    TextLayout out;
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f;
    GlyphAtlas& atlas = fonts.Atlas();
    out.atlas = atlas.GetTexture().get();

    int faces[2][2] = {{-1, -1}, {-1, -1}};
    // Kept apart from faces because -1 may itself be a lookup's result and could not mark a style
    // as not yet looked up.
    bool looked[2][2] = {{false, false}, {false, false}};
    auto face = [&](bool bold, bool italic) {
        if (!s.font) return -1;
        if (!looked[bold][italic]) {
            faces[bold][italic] = fonts.Face(*s.font, bold, italic);
            looked[bold][italic] = true;
        }
        return faces[bold][italic];
    };
    // Size 14 at scale 1 and ppu 1.5 gives 21 px; tiny sizes are held at 1 px.
    auto pixelSize = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * s.sizeScale * ppu))); };

    std::vector<Char> chars;
    for (const TextRun& run : runs) {
        const int f = face(run.bold, run.italic);
        const int px = pixelSize(run.size.value_or(s.fontSize));
        const LineMetrics m = fonts.Metrics(f, px);
        Color c = s.color;
        if (run.color) {
            c = *run.color;
            // The alphas multiply, so fading the label also fades runs with their own colour.
            c.a *= s.color.a;
        }
        for (char32_t cp : run.text) {
            Char ch;
            ch.cp = cp;
            ch.metrics = m;
            ch.color = c;
            // A newline gets no glyph or advance but keeps its metrics, so a blank line is as high
            // as its run's font.
            if (cp != U'\n') {
                // A tab takes the glyph of a space, but cp stays a tab, so wrapping does not break
                // at it.
                ch.glyph = fonts.Glyph(f, px, cp == U'\t' ? U' ' : cp);
                ch.advance = ch.glyph.advance / ppu;
            }
            chars.push_back(ch);
        }
    }
    out.characterCount = chars.size();
    const LineMetrics baseMetrics = fonts.Metrics(face(false, false), pixelSize(s.fontSize));

    // Break into lines: [begin, end) shown, [end, next) consumed (the break's space or newline).
    struct Span {
        std::size_t begin, end, next;
    };
    std::vector<Span> spans;
    const float maxWidth = s.extents.x;
    std::size_t lineStart = 0;
    float pen = 0.0f;
    std::size_t lastSpace = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < chars.size();) {
        const Char& c = chars[i];
        if (c.cp == U'\n') {
            spans.push_back({lineStart, i, i + 1});
            lineStart = i + 1;
            pen = 0;
            lastSpace = static_cast<std::size_t>(-1);
            ++i;
            continue;
        }
        // Spaces may hang over the edge. Requiring i > lineStart puts at least one character on
        // each wrapped line, so the loop moves on even at zero width.
        if (s.wrap && c.cp != U' ' && i > lineStart && pen + c.advance > maxWidth + 1e-3f) {
            if (lastSpace != static_cast<std::size_t>(-1) && lastSpace >= lineStart) {
                spans.push_back({lineStart, lastSpace, lastSpace + 1});
                // Goes back to measure the moved word again. For "ab cd" with advances of 10 and
                // width 40, d would reach 50, so the line ends at the space (index 2) and i
                // returns to 3.
                lineStart = i = lastSpace + 1;
            } else {
                // A word with no space before it on the line is split here, and no character is
                // consumed.
                spans.push_back({lineStart, i, i});
                lineStart = i;
            }
            pen = 0;
            lastSpace = static_cast<std::size_t>(-1);
            continue;
        }
        if (c.cp == U' ') lastSpace = i;
        pen += c.advance;
        ++i;
    }
    // Adds the last line, which is empty for empty text or after a final newline.
    spans.push_back({lineStart, chars.size(), chars.size()});

    // Line boxes from the tallest character of each line (its break included).
    float top = 0.0f;
    for (const Span& sp : spans) {
        float ascender = 0.0f, height = 0.0f;
        const std::size_t last = std::min(sp.next, chars.size());
        for (std::size_t k = sp.begin; k < std::max(last, sp.begin); ++k) {
            ascender = std::max(ascender, chars[k].metrics.ascender / ppu);
            height = std::max(height, chars[k].metrics.lineHeight / ppu);
        }
        // A line without characters has no metrics of its own and takes those of the base font.
        if (height == 0.0f) {
            ascender = baseMetrics.ascender / ppu;
            height = baseMetrics.lineHeight / ppu;
        }
        height *= s.lineSpacing;
        // Stops at the first line that does not fit, so a smaller line further down cannot appear
        // after a gap.
        if (s.truncate && top + height > s.extents.y + 0.5f) break;
        TextLayout::Line line;
        line.top = top;
        line.height = height;
        line.begin = sp.begin;
        line.end = sp.end;
        float w = 0.0f, trimmed = 0.0f;
        for (std::size_t k = sp.begin; k < sp.end; ++k) {
            w += chars[k].advance;
            // Trailing spaces add to w but not to trimmed, so they do not shift centred or
            // right-aligned lines.
            if (chars[k].cp != U' ') trimmed = w;
        }
        line.width = trimmed;
        out.lines.push_back(line);
        out.width = std::max(out.width, trimmed);
        top += height;
        // Baseline of the line, kept in x until placement.
        out.lines.back().x = ascender;
    }
    out.height = top;

    // Negative when the text is taller than the rectangle: height 140 in 100, middle aligned,
    // gives -20, so it overflows equally above and below.
    const float offsetY = (s.extents.y - out.height) * VerticalFractionFromTop(s.alignment);
    const float hFraction = HorizontalFraction(s.alignment);
    out.carets.assign(chars.size() + 1, TextLayout::Caret{});
    for (std::size_t li = 0; li < out.lines.size(); ++li) {
        TextLayout::Line& line = out.lines[li];
        // Must come before the next two assignments, which overwrite the unshifted top and the
        // ascender held in x.
        const float baseline = offsetY + line.top + line.x;
        line.top += offsetY;
        line.x = (s.extents.x - line.width) * hFraction;
        float x = line.x;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Char& c = chars[k];
            out.carets[k] = {x, li};
            if (c.glyph.width > 0 && out.atlas) {
                TextLayout::Glyph g;
                g.box = {x + c.glyph.bearingX / ppu, baseline - c.glyph.bearingY / ppu, c.glyph.width / ppu,
                         c.glyph.height / ppu};
                const float aw = static_cast<float>(out.atlas->width);
                const float ah = static_cast<float>(out.atlas->height);
                g.uv = {c.glyph.atlasArea.x / aw, c.glyph.atlasArea.y / ah, c.glyph.atlasArea.width / aw,
                        c.glyph.atlasArea.height / ah};
                g.color = c.color;
                out.glyphs.push_back(g);
            }
            x += c.advance;
        }
        // The consumed break and everything up to the next line sit at the line's end.
        const std::size_t next = li + 1 < out.lines.size() ? out.lines[li + 1].begin : chars.size() + 1;
        // For the last line, next lies past the final caret, so characters dropped by truncation
        // also get their caret at that line's end.
        for (std::size_t k = line.end; k < next && k < out.carets.size(); ++k) out.carets[k] = {x, li};
    }
    // Read after the glyph requests, since these can change the generation.
    out.atlasGeneration = atlas.Generation();
    return out;
}

}  // namespace Engine::UI
