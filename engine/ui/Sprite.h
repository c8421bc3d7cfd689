// A picture for images: a rectangle of a texture, its nine-slice borders and its pixel density.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace Engine::UI {

// Nine-slice borders of a sprite (px of its texture).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                     // area in the texture (px; x from the left, y from the top row)
    SpriteBorder border;           // nine-slice borders (px)
    float pixelsPerUnit = 100.0f;  // texture px per 100 canvas units at native size

    // Size in canvas units when shown at its native size.
    Vector2 NativeSize() const { return Vector2{rect.width, rect.height} * (100.0f / pixelsPerUnit); }

    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, SpriteBorder border = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = texture->name;
        sprite->rect = Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
        sprite->border = border;
        sprite->texture = std::move(texture);
        return sprite;
    }
};

}  // namespace Engine::UI
