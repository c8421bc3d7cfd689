// An RGBA image in memory (8 bits a channel, straight alpha, first row at the top) that UI
// backends upload; version grows whenever the pixels change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::UI {

struct Texture {
    std::uint64_t id = NextId();  // unique in this process (backends key their copies by it)
    std::string name;
    int width = 0;                     // px
    int height = 0;                    // px
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, row 0 at the top
    std::uint64_t version = 1;         // bumped on every change of pixels or size
    bool smooth = true;                // bilinear filtering when drawn scaled

    Texture() = default;
    Texture(std::string name_, int w, int h)
        : name(std::move(name_)), width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    static std::uint64_t NextId() {
        static std::uint64_t next = 1;
        return next++;
    }

    std::uint8_t* Pixel(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

}  // namespace Engine::UI
