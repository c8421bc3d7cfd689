#include "content/course/CourseMonuments.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/course/CoursePart.h"
#include "driving/course/Monuments.h"
#include "engine/physics/BoxCollider.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::Vector3;

enum class Shape { Box, Cylinder, Cone, Sphere };

// One primitive of a landmark: size is (width, height, depth) for boxes, (radius, height, -) for
// cylinders and cones, (radius, -, -) for spheres; position is the centre of its base (m).
struct Piece {
    Shape shape;
    Vector3 size;
    Vector3 position;
    Color color;
};

struct Landmark {
    Vector3 footprint;  // collider size (m)
    std::vector<Piece> pieces;
};

const Color kStone = Color::FromBytes(214, 206, 190);
const Color kWhite = Color::FromBytes(240, 240, 236);
const Color kGold = Color::FromBytes(226, 180, 60);
const Color kRoof = Color::FromBytes(150, 60, 45);
const Color kBrick = Color::FromBytes(170, 92, 60);
const Color kGreen = Color::FromBytes(60, 120, 80);
const Color kYellow = Color::FromBytes(236, 200, 70);
const Color kSea = Color::FromBytes(70, 130, 190);

const std::array<Landmark, CourseMonuments::CityCount>& Landmarks() {
    static const std::array<Landmark, CourseMonuments::CityCount> landmarks{{
        // Jakarta: a tall obelisk with a golden flame on a wide base.
        {{24, 40, 24},
         {{Shape::Box, {24, 4, 24}, {0, 0, 0}, kStone},
          {Shape::Box, {3, 30, 3}, {0, 4, 0}, kWhite},
          {Shape::Cone, {2.2f, 4, 0}, {0, 34, 0}, kGold}}},
        // Bandung: a long hall with a tiered roof and a spire.
        {{40, 18, 16},
         {{Shape::Box, {40, 10, 16}, {0, 0, 0}, kWhite},
          {Shape::Box, {12, 4, 10}, {0, 10, 0}, kRoof},
          {Shape::Cylinder, {0.4f, 6, 0}, {0, 14, 0}, kGold}}},
        // Surabaya: a slim cone of a monument on a terrace.
        {{20, 32, 20}, {{Shape::Box, {20, 2, 20}, {0, 0, 0}, kStone}, {Shape::Cone, {3, 30, 0}, {0, 2, 0}, kWhite}}},
        // Yogyakarta: a pillar crowned by a golden ball.
        {{8, 18, 8},
         {{Shape::Box, {8, 3, 8}, {0, 0, 0}, kStone},
          {Shape::Cylinder, {1.5f, 12, 0}, {0, 3, 0}, kWhite},
          {Shape::Sphere, {1.8f, 0, 0}, {0, 15, 0}, kGold}}},
        // Semarang: a brick hall between two towers.
        {{44, 22, 14},
         {{Shape::Box, {34, 12, 14}, {0, 0, 0}, kBrick},
          {Shape::Box, {5, 20, 5}, {-19, 0, 0}, kWhite},
          {Shape::Box, {5, 20, 5}, {19, 0, 0}, kWhite}}},
        // Medan: a yellow palace under a green dome.
        {{36, 20, 20},
         {{Shape::Box, {36, 10, 20}, {0, 0, 0}, kYellow}, {Shape::Sphere, {5, 0, 0}, {0, 10, 0}, kGreen}}},
        // Makassar: a seaside platform with a sign wall.
        {{40, 8, 10}, {{Shape::Box, {40, 1, 10}, {0, 0, 0}, kStone}, {Shape::Box, {30, 6, 1}, {0, 1, 0}, kSea}}},
    }};
    return landmarks;
}

void AddPiece(Engine::GameObject& root, const Piece& piece, int index) {
    std::shared_ptr<Engine::Mesh> mesh;
    Vector3 centre = piece.position;
    switch (piece.shape) {
        case Shape::Box:
            mesh = CoursePart::Box(piece.size);
            centre.y += piece.size.y * 0.5f;
            break;
        case Shape::Cylinder:
            mesh = CoursePart::Cylinder(piece.size.x, piece.size.y);
            centre.y += piece.size.y * 0.5f;
            break;
        case Shape::Cone:
            mesh = CoursePart::Cone(piece.size.x, 0.0f, piece.size.y);
            break;
        case Shape::Sphere:
            mesh = CoursePart::Sphere(piece.size.x);
            centre.y += piece.size.x;
            break;
    }
    CoursePart::Add(root, "Piece" + std::to_string(index), std::move(mesh),
                    CoursePart::MakeMaterial("Monument", piece.color), centre);
}

}  // namespace

int CourseMonuments::CityOf(int stageId) {
    if (stageId >= 901 && stageId <= 907) return stageId % 10 - 1;
    if (stageId >= 0 && stageId < CityCount * 100) return stageId / 100;
    return 0;
}

void CourseMonuments::Build(Engine::GameObject& root, int city) {
    const Landmark& landmark = Landmarks()[static_cast<std::size_t>(city) % Landmarks().size()];
    root.AddComponent<Engine::BoxCollider>(landmark.footprint, Vector3{0, landmark.footprint.y * 0.5f, 0});
    root.AddComponent<Core::Monuments>();
    for (std::size_t i = 0; i < landmark.pieces.size(); ++i) AddPiece(root, landmark.pieces[i], static_cast<int>(i));
}

}  // namespace Zorvik::Content
