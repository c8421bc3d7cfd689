/*
 * Collects screen-space geometry into one shared vertex array and one shared index array, cut into
 * commands that each cover a run of indices. The quad and triangle calls go through
 * CurrentCommand, which extends the last command or opens a new one when texture or clip changes.
 * Clip rectangles form a stack whose top is already the intersection of those below it. Cameras
 * are kept in a separate list that points into the command list, and splitNext_ stops geometry
 * added after a camera from joining a command that lies under it.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>

namespace Engine {

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
    // For {0,0,100,100} and {80,50,50,50} the edges are 80, 50, 100 and 100, giving {80,50,20,50}.
    // Rectangles that don't meet would give a negative size, so it is held at zero.
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::optional<ScreenRect> DrawList2D::CurrentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

// Must be called before the caller appends indices, since a new command takes the current index
// count as its start. The reference lasts only until commands_ grows again.
DrawList2D::Command& DrawList2D::CurrentCommand(const std::shared_ptr<Texture>& texture) {
    const std::optional<ScreenRect> clip = CurrentClip();
    if (!commands_.empty()) {
        Command& last = commands_.back();
        const bool sameClip = last.clip.has_value() == clip.has_value() &&
                              (!clip || (last.clip->x == clip->x && last.clip->y == clip->y &&
                                         last.clip->width == clip->width && last.clip->height == clip->height));
        if (last.texture == texture && sameClip && !splitNext_) return last;
    }
    splitNext_ = false;
    Command c;
    c.texture = texture;
    c.clip = clip;
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    commands_.push_back(c);
    return commands_.back();
}

void DrawList2D::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color,
                         const std::shared_ptr<Texture>& texture) {
    Command& c = CurrentCommand(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uv[i], color});
    // Both triangles share the diagonal from corner 0 to corner 2. With 8 vertices already stored,
    // the indices become 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    c.indexCount += 6;
}

void DrawList2D::AddRect(const ScreenRect& r, Color color, std::shared_ptr<Texture> texture, Vector2 uvMin,
                         Vector2 uvMax) {
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const Vector2 uv[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    AddQuad(corners, uv, color, texture);
}

void DrawList2D::AddTriangles(const std::vector<Vertex2D>& vertices, const std::vector<std::uint32_t>& indices,
                              std::shared_ptr<Texture> texture) {
    Command& c = CurrentCommand(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    std::uint32_t added = 0;
    // One or two indices left over at the end are ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A triangle with an index beyond its own vertices is dropped whole, as the index would
        // otherwise reach vertices of other shapes or run past the array.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        indices_.insert(indices_.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
        added += 3;
    }
    c.indexCount += added;
}

void DrawList2D::AddCamera(const Camera& camera, const ScreenRect& rect) {
    const ScreenRect clipped = clips_.empty() ? rect : clips_.back().Intersect(rect);
    if (clipped.width <= 0.0f || clipped.height <= 0.0f) return;
    // Only the camera's address is kept, so the camera must outlive the use of this list. The
    // command index stored here may not exist yet; it names the next one to be opened.
    cameraLayers_.push_back({&camera, clipped, commands_.size()});
    splitNext_ = true;
}

void DrawList2D::Append(const DrawList2D& other) {
    if (other.commands_.empty() && other.cameraLayers_.empty()) return;
    if (vertices_.empty() && commands_.empty() && cameraLayers_.empty() && clips_.empty()) {
        // The usual case, one overlay on an empty frame list: a plain copy.
        vertices_ = other.vertices_;
        indices_ = other.indices_;
        commands_ = other.commands_;
        cameraLayers_ = other.cameraLayers_;
        splitNext_ = other.splitNext_;
        return;
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    const std::size_t firstCommand = commands_.size();
    const std::optional<ScreenRect> clip = CurrentClip();
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    indices_.reserve(indices_.size() + other.indices_.size());
    // Indices and command starts shift by what is already here. After one quad (4 vertices, 6
    // indices), an appended quad gets indices 4, 5, 6, 4, 6, 7 and firstIndex 6.
    for (std::uint32_t i : other.indices_) indices_.push_back(base + i);
    for (const Command& c : other.commands_) {
        Command& added = commands_.emplace_back(c);
        added.firstIndex += firstIndex;
        // A command clipped to nothing is still kept, because dropping it would shift the
        // positions that the camera layers' firstCommand counts on.
        if (clip) added.clip = c.clip ? clip->Intersect(*c.clip) : *clip;
    }
    for (const CameraLayer& layer : other.cameraLayers_) {
        const ScreenRect rect = clip ? clip->Intersect(layer.rect) : layer.rect;
        if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
        cameraLayers_.push_back({layer.camera, rect, layer.firstCommand + firstCommand});
    }
    // Commands of the two lists never merge, so what follows the other list starts anew too.
    splitNext_ = true;
}

void DrawList2D::PushClip(const ScreenRect& rect) {
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
}

void DrawList2D::PopClip() {
    // A pop without a matching push does nothing.
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList2D::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.clear();
    cameraLayers_.clear();
    splitNext_ = false;
}

}  // namespace Engine
