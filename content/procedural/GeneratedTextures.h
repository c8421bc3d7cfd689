// The game's textures, painted in code: road surface, grass, concrete, barrier stripes, the
// finish chequers, tyre marks, the car's stripe decals and the cities' welcome signs. Each picture
// is painted once per process and shared: none is changed once made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace Zorvik::Content {

class GeneratedTextures {
public:
    static std::shared_ptr<Engine::Texture> Asphalt();
    static std::shared_ptr<Engine::Texture> Grass();
    static std::shared_ptr<Engine::Texture> Concrete();
    // Red and white diagonal bands (barriers, kerbs).
    static std::shared_ptr<Engine::Texture> BarrierStripes();
    static std::shared_ptr<Engine::Texture> Checker(int cells);
    // A tyre's track: dark tread with soft edges, fading in alpha.
    static std::shared_ptr<Engine::Texture> SkidMark();
    // Stripe decal number 1..4. The lower half of the picture is laid across the car's top
    // (width across, length along), the upper half along its sides (height across).
    static std::shared_ptr<Engine::Texture> Decal(int pattern);
    // A banner with a word on it (START, FINISH), white on the given colour.
    static std::shared_ptr<Engine::Texture> Banner(std::string_view text, Engine::Color background, Engine::Font* font);
    // The welcome sign of a city: its name under "SELAMAT DATANG DI", in the city's colours.
    static std::shared_ptr<Engine::Texture> WelcomeSign(std::string_view city, Engine::Color accent,
                                                        Engine::Font* font);
    // The number plate's blank: black with a thin white border.
    static std::shared_ptr<Engine::Texture> PlateBlank();

    // Smooth value noise in 0..1 that tiles every `period` cells.
    static float TiledNoise(float x, float y, int period, unsigned seed);

private:
    static std::shared_ptr<Engine::Texture> Kept(std::string key,
                                                 const std::function<std::shared_ptr<Engine::Texture>()>& paint);
    static std::shared_ptr<Engine::Texture> PaintAsphalt();
    static std::shared_ptr<Engine::Texture> PaintGrass();
    static std::shared_ptr<Engine::Texture> PaintConcrete();
    static std::shared_ptr<Engine::Texture> PaintBarrierStripes();
    static std::shared_ptr<Engine::Texture> PaintChecker(int cells);
    static std::shared_ptr<Engine::Texture> PaintSkidMark();
    static std::shared_ptr<Engine::Texture> PaintDecal(int pattern);
    static std::shared_ptr<Engine::Texture> PaintBanner(std::string_view text, Engine::Color background,
                                                        Engine::Font* font);
    static std::shared_ptr<Engine::Texture> PaintWelcomeSign(std::string_view city, Engine::Color accent,
                                                             Engine::Font* font);
    static std::shared_ptr<Engine::Texture> PaintPlateBlank();
};

}  // namespace Zorvik::Content
