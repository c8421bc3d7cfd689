/*
 * Checks the math and mesh code with plain numbers and needs no window or running engine. Matrix
 * and bounds tests compare against values worked out by hand, while the mesh tests walk finished
 * index lists three at a time and derive each triangle's direction from a cross product. Winding
 * ties them together: a front face is clockwise in a left-handed space, so the cross product of
 * its first two edges points out of the solid. Float results go through ExpectNear or EXPECT_NEAR,
 * and counts and values that come out exact are compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"

namespace Engine {
namespace {

// The tolerance applies to each axis on its own, not to the distance between the points, so a
// failure names the component that is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Matrix4x4Test, TrsAndInverseRoundTrip) {
    const Quaternion q = Quaternion::Euler(20, 35, -10);
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 0.5f, 3});
    const Vector3 p{0.3f, -1.2f, 4.0f};
    // Spells out the order TRS has to follow: scale, then rotate, then translate. Here p scales to
    // (0.6, -0.6, 12) before q turns it and (1, 2, 3) is added.
    const Vector3 expected = Vector3{1, 2, 3} + q * Vector3::Scale(p, {2, 0.5f, 3});
    ExpectNear(m.MultiplyPoint3x4(p), expected);
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    // The line above applies the inverse after the matrix; this product applies it before, so both
    // orders must cancel.
    ExpectNear((m * m.Inverse()).MultiplyPoint3x4({5, 6, 7}), {5, 6, 7});
    // A direction takes the rotation and the scale but not the translation, so forward comes out
    // with length 3, the z scale.
    ExpectNear(m.MultiplyVector(Vector3::Forward()), q * Vector3{0, 0, 3});
}

// MultiplyPoint includes the divide by w, so the results are normalised device coordinates: depth
// runs from -1 at the near plane to 1 at the far plane, as OpenGL expects.
TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToClipDepth) {
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.5f, 100.0f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100.0f}).z, 1.0f, 1e-4f);
    // The top edge of the view at depth 1 lies at tan(30 degrees).
    EXPECT_NEAR(p.MultiplyPoint({0, std::tan(30.0f * 3.14159265f / 180.0f), 1.0f}).y, 1.0f, 1e-5f);
    // Right is right on screen (no mirror in the left-handed view).
    EXPECT_GT(p.MultiplyPoint({1, 0, 5}).x, 0.0f);
}

TEST(BoundsTest, EncapsulateContainAndTransform) {
    // The second argument is the full size, not the half size: 2 on each axis gives -1 to 1.
    // Taking in x = 3 then moves only the upper x side.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    EXPECT_TRUE(b.Contains({2.5f, 0, 0}));
    EXPECT_FALSE(b.Contains({3.5f, 0, 0}));
    // This box spans x from 2.9 to 4.1 and so overlaps the side at 3; the next one starts at 4.5
    // and misses it.
    EXPECT_TRUE(b.Intersects(Bounds({3.5f, 0, 0}, {1.2f, 1, 1})));
    EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {1, 1, 1})));
    // The half sizes are (1, 1, 2). A quarter turn about Y swaps x and z, which gives (2, 1, 1)
    // around the moved centre.
    const Bounds turned = TransformBounds(Bounds({0, 0, 0}, {2, 2, 4}),
                                          Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1}));
    ExpectNear(turned.center, {10, 0, 0});
    ExpectNear(turned.extents, {2, 1, 1});
}

// Every closed convex shape: each triangle's front (clockwise, left-handed) faces away from the
// centre, and the normals agree with the faces.
TEST(MeshFactoryTest, ClosedShapesFaceOutward) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        // A point inside the shape that "outward" is measured from. The cones stand on y = 0, so
        // theirs is raised above the base; the origin would lie in the plane of the base and give
        // a dot product of zero there.
        Vector3 centre;
    };
    const Case cases[] = {
        {"box", MeshFactory::Box({1, 2, 3}), {0, 0, 0}},
        {"sphere", MeshFactory::Sphere(1.5f, 16, 10), {0, 0, 0}},
        {"cylinder", MeshFactory::Cylinder(0.5f, 2.0f, 12), {0, 0, 0}},
        {"cone", MeshFactory::Cone(0.4f, 0.0f, 1.0f, 16), {0, 0.3f, 0}},
        {"truncated cone", MeshFactory::Cone(0.4f, 0.1f, 1.0f, 16), {0, 0.5f, 0}},
        {"extruded box", MeshFactory::Extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2.0f), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto& v = c.mesh->Vertices();
        const auto& n = c.mesh->Normals();
        const auto& t = c.mesh->Triangles(0);
        ASSERT_FALSE(t.empty()) << c.name;
        int wrong = 0, disagreeing = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
            const Vector3 face = Vector3::Cross(b - a, d - a);
            // A triangle with almost no area has no usable direction and would be counted as wrong
            // by rounding alone.
            if (face.SqrMagnitude() < 1e-12f) continue;
            const Vector3 centroid = (a + b + d) / 3.0f;
            // Holds only for convex shapes, where the way from an inner point to a face's centroid
            // leaves through the front of that face.
            if (Vector3::Dot(face, centroid - c.centre) <= 0.0f) ++wrong;
            // The three corner normals are summed because on a smooth shape each may lean away
            // from the flat face while together they still agree with it.
            if (Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0.0f) ++disagreeing;
        }
        EXPECT_EQ(wrong, 0) << c.name;
        EXPECT_EQ(disagreeing, 0) << c.name;
    }
}

TEST(MeshFactoryTest, SizesAndBounds) {
    EXPECT_EQ(MeshFactory::Box({1, 2, 3})->GetBounds().Size(), Vector3(1, 2, 3));
    const auto cone = MeshFactory::Cone(0.5f, 0.0f, 2.0f);
    EXPECT_NEAR(cone->GetBounds().Min().y, 0.0f, 1e-6f);  // stands on the origin
    EXPECT_NEAR(cone->GetBounds().Max().y, 2.0f, 1e-6f);
    // Four by two cells need 5 * 3 = 15 vertices and 4 * 2 * 2 = 16 triangles.
    const auto plane = MeshFactory::Plane(10, 20, 4, 2, {5, 10});
    EXPECT_EQ(plane->Vertices().size(), 15u);
    EXPECT_EQ(plane->TriangleCount(), 16u);
    EXPECT_EQ(plane->GetBounds().Size(), Vector3(10, 0, 20));
    for (const Vector3& normal : plane->Normals()) EXPECT_EQ(normal, Vector3::Up());
    const auto wheel = MeshFactory::Wheel(0.33f, 0.22f);
    EXPECT_EQ(wheel->SubMeshCount(), 2);
    EXPECT_FALSE(wheel->Triangles(0).empty());
    EXPECT_FALSE(wheel->Triangles(1).empty());
    // The radius 0.33 gives 0.66 across in y and z, and the width 0.22 lies along x. The wider
    // tolerance leaves room for a rim made of straight pieces.
    ExpectNear(wheel->GetBounds().Size(), {0.22f, 0.66f, 0.66f}, 0.01f);  // axle along X
}

TEST(MeshFactoryTest, TriangulatesConcaveOutlinesInEitherWinding) {
    // An arrow: seven corners, concave at the shaft.
    std::vector<Vector2> arrow{{0, 2},     {-1.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -2},
                               {0.5f, -2}, {0.5f, 0.5f},  {1.5f, 0.5f}};
    // Head 3 wide and 1.5 high gives 2.25, the 1 by 2.5 shaft gives 2.5: 4.75 in all.
    const float area = 3.0f * 1.5f / 2.0f + 1.0f * 2.5f;
    for (int pass = 0; pass < 2; ++pass) {
        const auto tris = MeshFactory::Triangulate(arrow);
        // A simple outline of n corners splits into n - 2 triangles, so seven corners give five
        // triangles and 15 indices.
        ASSERT_EQ(tris.size(), 15u) << pass;
        float sum = 0.0f;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector2 a = arrow[tris[i]], b = arrow[tris[i + 1]], c = arrow[tris[i + 2]];
            // The absolute value makes the sum independent of winding. A triangle laid across the
            // notch beside the shaft would add area the outline does not have.
            sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        EXPECT_NEAR(sum, area, 1e-4f) << pass;
        // Turns the outline around for the second pass, which must give the same count and area.
        std::reverse(arrow.begin(), arrow.end());
    }
}

// A scale of -1 on one axis turns clockwise triangles counter-clockwise, so AddMesh has to swap
// the winding back or the piece would show its inside.
TEST(MeshBuilderTest, MirroredPiecesStayFacingOutward) {
    MeshBuilder b(2);
    // Pieces go to the submesh chosen before they are added, which is why submesh 0 stays empty
    // and submesh 1 gets all 36 indices (6 sides, 2 triangles each).
    b.SetSubMesh(1);
    b.SetColor(Color::Red());
    const auto box = MeshFactory::Box({1, 1, 1});
    b.AddMesh(*box, Matrix4x4::TRS({3, 0, 0}, Quaternion::Identity(), {-1, 1, 1}));  // mirrored
    const auto mesh = b.Build("piece");
    EXPECT_TRUE(mesh->Triangles(0).empty());
    const auto& t = mesh->Triangles(1);
    ASSERT_EQ(t.size(), 36u);
    const auto& v = mesh->Vertices();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
        EXPECT_GT(Vector3::Dot(face, centroid - Vector3{3, 0, 0}), 0.0f);
    }
    ASSERT_EQ(mesh->Colors().size(), v.size());
    EXPECT_EQ(mesh->Colors()[0], Color::Red());
}

TEST(MeshTest, DropsIndicesPastTheVerticesAndRecalculatesNormals) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2, 0, 1, 7, 2}, 0);  // the second triangle is out of range, 2 is spare
    EXPECT_EQ(m.Triangles(0).size(), 3u);
    m.RecalculateNormals();
    ASSERT_EQ(m.Normals().size(), 3u);
    // The edges are (0, 0, 1) and (1, 0, 0), and their cross product is (0, 1, 0).
    EXPECT_EQ(m.Normals()[0], Vector3::Up());  // clockwise from above faces up
    const auto before = m.Version();
    m.SetUv({});
    // Setting even an empty list counts as a change and raises the version.
    EXPECT_GT(m.Version(), before);
    // Asking for a submesh that was not filled gives an empty list, not an error.
    EXPECT_TRUE(m.Triangles(5).empty());
}

}  // namespace
}  // namespace Engine
