/*
 * Gives each new texture its own id from a shared counter and raises the version whenever the
 * whole image is replaced.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace Engine {
namespace {

// Atomic, so textures created on different threads still get distinct ids.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Texture::Texture(int width, int height, Rgba8 fill) : image_(width, height, fill), id_(NextId()) {}

Texture::Texture(Image image) : image_(std::move(image)), id_(NextId()) {}

std::shared_ptr<Texture> Texture::Create(Image image, std::string name) {
    auto t = std::make_shared<Texture>(std::move(image));
    t->SetName(std::move(name));
    return t;
}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    Apply();
}

}  // namespace Engine
