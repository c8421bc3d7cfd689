// The game's named colours: car body paints, rim finishes, stripe patterns, and the colours the
// course and scenery are painted in, so that every model shares one look.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

namespace Zorvik::Content {

struct NamedColor {
    std::string_view name;
    Engine::Color color;
};

class Palette {
public:
    // The three variants of the car, by their identifier names.
    static constexpr std::array<std::string_view, 3> kCarVariants{"QuenXR", "QuenLumo", "QuenTovanel"};
    // Body paints ("MAT_" + name in each variant's body folder).
    static const std::array<NamedColor, 8>& BodyColors();
    // Rim finishes ("MAT_" + name in the rim folder).
    static const std::array<NamedColor, 4>& RimColors();
    // Stripe patterns ("T_" + name in the decal folder).
    static constexpr std::array<std::string_view, 4> kDecalPatterns{"Decals1", "Decals2", "Decals3", "Decals4"};
    // The body paint a variant shows when the stored colour names none.
    static std::string_view DefaultBodyColor(std::string_view variant);

    // Course and scenery.
    static constexpr Engine::Color kConeOrange{1.0f, 0.42f, 0.05f};
    static constexpr Engine::Color kReflectiveWhite{0.95f, 0.95f, 0.92f};
    static constexpr Engine::Color kRubber{0.06f, 0.06f, 0.07f};
    static constexpr Engine::Color kAsphalt{0.30f, 0.31f, 0.33f};
    static constexpr Engine::Color kLineWhite{0.93f, 0.93f, 0.90f};
    static constexpr Engine::Color kGrass{0.33f, 0.56f, 0.24f};
    static constexpr Engine::Color kConcrete{0.78f, 0.77f, 0.74f};
    static constexpr Engine::Color kBarrierRed{0.82f, 0.12f, 0.10f};
    static constexpr Engine::Color kGlass{0.10f, 0.14f, 0.18f};
    static constexpr Engine::Color kTrim{0.09f, 0.09f, 0.10f};
    static constexpr Engine::Color kChrome{0.80f, 0.82f, 0.85f};
    static constexpr Engine::Color kGold{0.93f, 0.74f, 0.25f};
    static constexpr Engine::Color kGateBlue{0.10f, 0.33f, 0.75f};
    static constexpr Engine::Color kGuideGreen{0.15f, 0.95f, 0.45f};
};

}  // namespace Zorvik::Content
