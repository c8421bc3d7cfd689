// A picture for materials and the UI: an RGBA image with sampling settings, uploaded again when
// its version grows (Apply()). Texture coordinate (0, 0) is the picture's bottom-left corner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace Engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture {
public:
    Texture(int width, int height, Rgba8 fill = {255, 255, 255, 255});
    explicit Texture(Image image);
    static std::shared_ptr<Texture> Create(Image image, std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    const Image& GetImage() const { return image_; }
    // Edit the picture, then Apply() so the renderer sees the change.
    Image& MutableImage() { return image_; }
    void SetImage(Image image);
    void Apply() { ++version_; }

    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Trilinear;
    float anisotropy = 1.0f;  // above 1: sharper at grazing angles; very dear with software GL

private:
    std::string name_;
    Image image_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace Engine
