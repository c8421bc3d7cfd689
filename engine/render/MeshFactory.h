// Generated meshes: the primitive shapes and the revolved and extruded forms the game's models
// are composed of. All are centred on the origin unless said otherwise; Y is up.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFactory {
public:
    // Box of the given size (m); each face maps the whole texture.
    static std::shared_ptr<Mesh> Box(Vector3 size);
    // Flat ground in the XZ plane facing up, width along X and depth along Z (m), split into
    // cells; the texture repeats uvRepeat times along each side.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int cellsX = 1, int cellsZ = 1,
                                       Vector2 uvRepeat = {1, 1});
    // Upright rectangle in the XY plane facing -Z (towards a camera behind it looking along +Z).
    static std::shared_ptr<Mesh> Quad(float width, float height);
    // Upright cylinder of the given radius and height (m), closed at both ends.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    // Cone or truncated cone standing on the origin: bottomRadius at y = 0, topRadius (0 for a
    // point) at y = height, closed.
    static std::shared_ptr<Mesh> Cone(float bottomRadius, float topRadius, float height, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    // Ring around the Y axis: majorRadius to the tube's centre, minorRadius of the tube (m).
    static std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments = 32, int sides = 12);
    // A profile of (radius, height) points, bottom to top, revolved about the Y axis. Each profile
    // segment keeps its own normals (sharp rims), smooth around the axis. Points with radius 0
    // close the shape.
    static std::shared_ptr<Mesh> Lathe(const std::vector<Vector2>& profile, int segments = 24);
    // A simple polygon in the XY plane (either winding) extruded along Z from -depth/2 to
    // +depth/2, with both caps.
    static std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline, float depth);
    // A car wheel turning about the X axis: sub-mesh 0 the tyre, sub-mesh 1 the rim with spokes.
    static std::shared_ptr<Mesh> Wheel(float radius, float width, int segments = 28, int spokes = 5);

    // Triangle indices (into outline) covering a simple polygon, by ear clipping.
    static std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& outline);
};

}  // namespace Engine
