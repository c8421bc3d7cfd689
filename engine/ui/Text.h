// A label: rich text (see RichText) in a font and size, aligned in its rectangle, wrapped or
// overflowing, optionally shrunk or grown to fit (best fit).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

namespace Engine::UI {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::shared_ptr<const Font> font;  // null: the UI's default font
    float fontSize = 28.0f;            // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;  // factor on the line height
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10.0f;  // canvas units
    float resizeTextMaxSize = 40.0f;  // canvas units
    float horizontalScroll = 0.0f;    // content shifted left (canvas units; input fields)
    bool clipToRect = false;          // draw only inside the own rectangle

    const std::string& GetText() const { return text_; }
    // A different text is measured again; the same text keeps what was measured. The text is
    // copied into the label's own storage, so a text that fits it costs no allocation.
    void SetText(std::string_view text) {
        if (text == text_) return;
        text_.assign(text);
        ++textVersion_;
    }

    // Layout for the current rectangle and canvas scale (cached until something changes).
    const TextLayout& Layout() const;
    // The font size actually used (best fit may change it).
    float UsedFontSize() const { return Layout(), usedSize_; }
    // Width without wrapping, and height when wrapped at the current width (canvas units).
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

    void HashLayoutInputs(LayoutHash& hash) const override;
    bool HashDrawInputs(LayoutHash& hash) const override;
    // The rectangle grown on every side by as much as the laid-out text exceeds it.
    Rect DrawnRect() const override;

    void Populate(QuadBuilder& builder) override;

private:
    struct CacheKey {
        std::uint64_t textVersion = 0;
        const Font* font = nullptr;
        float fontSize = 0, lineSpacing = 0, minSize = 0, maxSize = 0, ppu = 0;
        Vector2 extents;
        int alignment = 0;
        bool rich = false, wrap = false, truncate = false, bestFit = false;
        std::uint64_t atlasGeneration = 0;
        Color color;
        bool operator==(const CacheKey&) const = default;
    };
    // What a measurement depends on: the text and its style, the canvas scale and, wrapped, the width.
    struct MeasureKey {
        std::uint64_t textVersion = 0;
        const Font* font = nullptr;
        float fontSize = 0, lineSpacing = 0, ppu = 0, width = 0, height = 0;
        bool rich = false, wrap = false, truncate = false;
        bool operator==(const MeasureKey&) const = default;
    };
    struct Measured {
        MeasureKey key;
        float width = 0, height = 0;  // canvas units
        bool valid = false;
    };
    // Preferred size unwrapped (wrap false) or wrapped at the current width, kept until its key changes.
    const Measured& Measure(bool wrap) const;
    TextLayout Generate(bool wrap, Vector2 extents, float ppu, float scale) const;
    std::shared_ptr<const Font> ResolvedFont() const;

    std::string text_;
    std::uint64_t textVersion_ = 0;  // counts changes of text_
    mutable Measured measured_[2];   // [wrapped]
    mutable std::optional<CacheKey> cacheKey_;
    mutable TextLayout cache_;
    mutable float usedSize_ = 0.0f;
};

}  // namespace Engine::UI
