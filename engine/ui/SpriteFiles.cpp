/*
 * Reads picture files into sprites that cover their whole texture; Register hands Load to the
 * registry as the loader for ".png".
 */
#include "engine/ui/SpriteFiles.h"

#include "engine/core/Log.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/render/Image.h"

namespace Engine::UI {

void SpriteFiles::Register(ResourceRegistry& resources) {
    resources.RegisterFileLoader<Sprite>({".png"}, [](const std::filesystem::path& file) { return Load(file); });
}

std::shared_ptr<Sprite> SpriteFiles::Load(const std::filesystem::path& file) {
    Result<Image> image = Image::LoadPng(file);
    if (!image.Ok()) {
        Log::Error("picture " + file.string() + " cannot be read: " + image.ErrorMessage());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    // FromTexture copies this name to the sprite, so it must be set first: Home.png gives a sprite
    // named Home.
    texture->name = file.stem().string();
    texture->width = image.Value().Width();
    texture->height = image.Value().Height();
    texture->pixels = std::move(image.Value().MutableBytes());
    return Sprite::FromTexture(std::move(texture));
}

}  // namespace Engine::UI
