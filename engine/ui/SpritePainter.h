// Draws anti-aliased shapes into an RGBA buffer from signed distance functions (px, y down):
// how the generated UI sprites and icons are made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Texture.h"

namespace Engine::UI {

class SpritePainter {
public:
    // Signed distance to a shape's edge (px): negative inside.
    using Shape = std::function<float(Vector2)>;

    SpritePainter(int width, int height);

    // Paints the shape over what is there, in one colour or a top-to-bottom gradient.
    void Fill(const Shape& shape, Color color);
    void Fill(const Shape& shape, Color top, Color bottom);
    // Removes the shape from what is there (holes).
    void Erase(const Shape& shape);
    std::shared_ptr<Texture> ToTexture(std::string name) const;

    static Shape Circle(Vector2 centre, float radius);
    static Shape Ring(Vector2 centre, float radius, float halfWidth);
    static Shape RoundedBox(Vector2 centre, Vector2 halfSize, float radius);
    // A box turned by angle (radians) around its centre.
    static Shape RotatedBox(Vector2 centre, Vector2 halfSize, float radius, float angle);
    // A thick line with round ends.
    static Shape Segment(Vector2 a, Vector2 b, float halfWidth);
    static Shape Polygon(std::vector<Vector2> points);
    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape a, Shape b);
    static Shape Intersect(Shape a, Shape b);
    static Shape Grow(Shape a, float by);

private:
    int width_;
    int height_;
    std::vector<float> rgba_;  // straight colour and alpha, 0..1
};

}  // namespace Engine::UI
