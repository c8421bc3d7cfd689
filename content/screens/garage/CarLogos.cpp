/*
 * Provides painted logo pictures for the car variants that have none in the registry yet. Register
 * adds a factory for each absent path; when a factory runs, Logo paints the texture under a lock,
 * keeps it in a process-wide map and has it wrapped in a sprite. Pictures from the assets must be
 * in the registry before Register runs, because it looks for them only once.
 */
#include "content/screens/garage/CarLogos.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "content/procedural/TextPainter.h"
#include "driving/car/CarData.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "localdata/CarId.h"

namespace Zorvik::Content {

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";

Engine::Color Accent(CarId variant) {
    switch (variant) {
        case CarId::QuenXR:
            return {0.9f, 0.16f, 0.2f};
        case CarId::QuenLumo:
            return {0.2f, 0.55f, 0.95f};
        default:
            return {0.98f, 0.55f, 0.1f};
    }
}

// A null font is allowed: the picture then has the bar alone on a transparent ground.
std::shared_ptr<Engine::UI::Sprite> Paint(CarId variant, Engine::Font* font) {
    Engine::Image image(CarLogos::kWidth, CarLogos::kHeight, {0, 0, 0, 0});
    std::string name(Car::CarData::DisplayName(variant));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (font) {
        // The name is offered 500 of the 520 px, which leaves 10 px free at either side once
        // centred.
        const int size = TextPainter::FitSize(*font, name, CarLogos::kWidth - 20.0f, 84);
        TextPainter::DrawCentred(image, *font, name, CarLogos::kWidth * 0.5f, 86.0f, size, {0.97f, 0.98f, 1.0f});
    }
    // A bar under the name fading from the variant's colour.
    const Engine::Color accent = Accent(variant);
    for (int y = 98; y < 110; ++y) {
        for (int x = 12; x < CarLogos::kWidth - 12; ++x) {
            // Moves each channel towards white as x grows, by at most about 59%. For a green of
            // 0.16 at x = 260, fade is 0.5 and the value 0.16 + 0.84 * 0.3 = 0.412, which is
            // stored as 105.
            const float fade = static_cast<float>(x) / CarLogos::kWidth;
            const auto byte = [&](float c) {
                return static_cast<std::uint8_t>(255.0f * (c + (1.0f - c) * fade * 0.6f));
            };
            image.SetPixel(x, y, {byte(accent.r), byte(accent.g), byte(accent.b), 255});
        }
    }
    auto texture = std::make_shared<Engine::UI::Texture>();
    texture->width = image.Width();
    texture->height = image.Height();
    texture->pixels = std::move(image.MutableBytes());
    return Engine::UI::Sprite::FromTexture(std::move(texture));
}

// The painted logo of a variant, made once per process: the lettering costs more than a scene load.
std::shared_ptr<Engine::UI::Texture> Logo(CarId variant, const std::string& name) {
    static std::mutex mutex;
    static std::shared_ptr<Engine::Font> font;
    static bool fontTried = false;
    static std::map<CarId, std::shared_ptr<Engine::UI::Texture>> painted;
    const std::lock_guard lock(mutex);
    // A reference to the map's own slot, so the assignment further down fills the cache. The lock
    // is held while painting, so a second caller waits and then finds the finished logo.
    auto& logo = painted[variant];
    if (logo) return logo;
    if (!fontTried) {
        // Set before the load, so a font that fails to load is tried, and warned about, once.
        fontTried = true;
        auto loaded = Engine::Font::Load(kFont);
        if (loaded) {
            font = loaded.Value();
        } else {
            Engine::Log::Warning("car logos without lettering: " + loaded.ErrorMessage());
        }
    }
    logo = Paint(variant, font.get())->texture;
    logo->name = name;
    return logo;
}

}  // namespace

void CarLogos::Register(Engine::ResourceRegistry& resources) {
    for (CarId variant : {CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel}) {
        std::string name(Car::CarData::IdName(variant));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string path = Engine::ResourceRegistry::Join("Sprites", "image.logo_" + name);
        if (resources.Contains<Engine::UI::Sprite>(path)) continue;  // a picture of the assets
        // The factory runs after this loop has moved on, so it holds copies of the variant and the
        // name.
        resources.RegisterFactory<Engine::UI::Sprite>(path, [variant, name = "image.logo_" + name] {
            return Engine::UI::Sprite::FromTexture(Logo(variant, name));
        });
    }
}

}  // namespace Zorvik::Content
