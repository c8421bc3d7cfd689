/*
 * Holds pictures as RGBA bytes, four per pixel, row after row without padding, and converts them
 * to and from PNG through the stb libraries. Pixel access outside the picture is harmless: reads
 * give transparent black and writes are dropped. Float colours pass through ToByte on the way in,
 * while loading and saving go through DecodePng and EncodePng, with Files doing the disk work.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Files.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

// Callback for the stb writer, which may deliver the PNG in several pieces; context is the output
// vector.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

// Negative sizes become 0, giving an empty image. Multiplying as size_t avoids int overflow.
Image::Image(int width, int height, Rgba8 fill) : width_(std::max(0, width)), height_(std::max(0, height)) {
    bytes_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    Fill(fill);
}

Rgba8 Image::ToRgba8(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Rgba8 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void Image::SetPixel(int x, int y, Rgba8 v) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    bytes_[i] = v.r;
    bytes_[i + 1] = v.g;
    bytes_[i + 2] = v.b;
    bytes_[i + 3] = v.a;
}

Color Image::GetColor(int x, int y) const {
    const Rgba8 p = GetPixel(x, y);
    return Color::FromBytes(p.r, p.g, p.b, p.a);
}

void Image::SetColor(int x, int y, Color c) { SetPixel(x, y, ToRgba8(c)); }

// Lays c over the pixel with straight, not premultiplied, alpha. White at alpha 0.5 over black at
// 0.5 gives alpha 0.75 and a level of 0.5 / 0.75, about 0.67.
void Image::BlendPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const Color under = GetColor(x, y);
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const float outA = a + under.a * (1.0f - a);
    // Nothing visible in either layer; returning here avoids dividing by zero in mix.
    if (outA <= 0.0f) {
        SetPixel(x, y, {0, 0, 0, 0});
        return;
    }
    const auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1.0f - a)) / outA; };
    SetColor(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), outA});
}

void Image::Fill(Rgba8 v) {
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = v.r;
        bytes_[i + 1] = v.g;
        bytes_[i + 2] = v.b;
        bytes_[i + 3] = v.a;
    }
}

void Image::FlipVertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // With an odd height the middle row stays in place.
    for (int y = 0; y < height_ / 2; ++y) {
        auto top = bytes_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
        auto bottom = bytes_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - y) * row);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
    }
}

Result<Image> Image::DecodePng(const std::vector<std::uint8_t>& bytes) {
    // The decoder takes its length as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return Error{"not an image"};
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the source holds, so the copy below can count on four
    // bytes per pixel.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) return Error{std::string("not an image: ") + stbi_failure_reason()};
    Image image(w, h);
    std::copy(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, image.bytes_.begin());
    stbi_image_free(data);
    return image;
}

Result<Image> Image::LoadPng(const std::filesystem::path& path) {
    auto text = Files::Read(path);
    if (!text) return Error{text.ErrorMessage()};
    const std::string& s = text.Value();
    return DecodePng(std::vector<std::uint8_t>(s.begin(), s.end()));
}

// An empty result means an empty image or a failed encode; WritePng tests for the two separately.
std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (Empty()) return out;
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, bytes_.data(), width_ * 4);
    return out;
}

Status Image::WritePng(const std::filesystem::path& path) const {
    if (Empty()) return Error{"empty image"};
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) return Error{"PNG encoding failed"};
    return Files::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace Engine
