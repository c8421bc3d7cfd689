// An RGBA picture of 8 bits a channel in memory, rows from the top (as image files store them):
// screenshots, generated textures, PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"

namespace Engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // (x, y) with y counted from the top row; out-of-range reads give transparent black.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);
    Color GetColor(int x, int y) const;
    void SetColor(int x, int y, Color value);
    // Blends value over the pixel by its alpha (generated art draws with this).
    void BlendPixel(int x, int y, Color value);
    void Fill(Rgba8 value);
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t>& MutableBytes() { return bytes_; }
    // Rows top to bottom become bottom to top (GL's order) and back.
    void FlipVertically();

    // PNG files; the write goes through the atomic file write.
    static Result<Image> LoadPng(const std::filesystem::path& path);
    static Result<Image> DecodePng(const std::vector<std::uint8_t>& bytes);
    Status WritePng(const std::filesystem::path& path) const;
    std::vector<std::uint8_t> EncodePng() const;

    static Rgba8 ToRgba8(Color c);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;  // width * height * 4, rows from the top
};

}  // namespace Engine
