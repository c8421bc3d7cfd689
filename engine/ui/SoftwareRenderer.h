// Draws the UI's draw list into an image on the CPU: headless screenshots of the UI and pixel
// checks in tests, with the same rules a GPU backend follows (straight-alpha blending over the
// frame, bilinear sampling, clip rectangles).
#pragma once

#include <filesystem>

#include "engine/math/Color.h"
#include "engine/ui/IRenderBackend.h"
#include "engine/ui/Texture.h"

namespace Engine::UI {

class SoftwareRenderer : public IRenderBackend {
public:
    explicit SoftwareRenderer(Color clearColor = Color::Black()) : clearColor_(clearColor) {}

    void Draw(const DrawList& list) override;

    // The last frame (first row at the top of the screen).
    const Texture& Frame() const { return frame_; }
    // A pixel of the last frame in screen px (origin at the bottom left).
    Color PixelAt(int x, int y) const;
    // Writes the last frame as a PNG; false when it cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

private:
    Color clearColor_;
    Texture frame_;
};

}  // namespace Engine::UI
