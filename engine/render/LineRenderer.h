// A ribbon through a list of points (skid marks): width and colour blend from the first point to
// the last; it faces the camera or lies across the object's forward axis.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class LineAlignment {
    View,        // turned toward the camera
    TransformZ,  // the ribbon's face looks along the object's forward axis
};

enum class LineTextureMode {
    Stretch,  // the texture spans the whole line once
    Tile,     // the texture repeats every metre of length (times the material's scale)
};

class LineRenderer : public Renderer {
public:
    LineRenderer();

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), shrinks from the end.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& Positions() const { return positions_; }

    Bounds WorldBounds() const override;
    void CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) override;
    // The ribbon as last built (for tests and tools).
    const Mesh& RibbonMesh() const { return *mesh_; }

    float startWidth = 0.3f;  // (m)
    float endWidth = 0.3f;    // (m)
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;  // false: points are in the object's own space
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;

private:
    void Rebuild(const RenderView& view);
    Vector3 WorldPoint(std::size_t i) const;

    // What the ribbon was last built from: a ribbon across the forward axis is rebuilt only when
    // one of these changes (a camera-facing one every frame).
    struct BuiltFrom {
        std::vector<Vector3> positions;
        float startWidth = 0, endWidth = 0;
        Color startColor, endColor;
        bool useWorldSpace = true;
        LineTextureMode textureMode = LineTextureMode::Stretch;
        Vector3 position{}, forward{};
        Quaternion rotation{};
        Vector3 scale{};
        bool operator==(const BuiltFrom&) const = default;
    };
    BuiltFrom Current() const;

    std::vector<Vector3> positions_;
    std::shared_ptr<Mesh> mesh_;
    BuiltFrom built_;
    bool builtOnce_ = false;
};

}  // namespace Engine
