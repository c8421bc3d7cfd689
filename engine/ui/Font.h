// A font family for labels: the files of its regular, bold, italic and bold-italic faces.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::UI {

struct Font {
    std::string name;
    std::filesystem::path regular;     // TrueType file of the regular face
    std::filesystem::path bold;        // empty: the regular face
    std::filesystem::path italic;      // empty: the regular face
    std::filesystem::path boldItalic;  // empty: the bold face

    // Folder of the DejaVu fonts (Debian's fonts-dejavu-core).
    static constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu";

    // A DejaVu family by file stem ("DejaVuSans", "DejaVuSansCondensed").
    static std::shared_ptr<Font> DejaVu(const std::string& stem) {
        const std::filesystem::path folder = kSystemFolder;
        auto font = std::make_shared<Font>();
        font->name = stem;
        font->regular = folder / (stem + ".ttf");
        font->bold = folder / (stem + "-Bold.ttf");
        font->italic = folder / (stem + "-Oblique.ttf");
        font->boldItalic = folder / (stem + "-BoldOblique.ttf");
        return font;
    }
};

}  // namespace Engine::UI
