#include "rules/CourseBound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zorvik::Rules {

namespace {

struct Flat {
    double x = 0.0;  // world x (m)
    double z = 0.0;  // world z (m)
};

Flat operator+(Flat a, Flat b) { return {a.x + b.x, a.z + b.z}; }
Flat operator-(Flat a, Flat b) { return {a.x - b.x, a.z - b.z}; }
Flat operator*(double s, Flat a) { return {s * a.x, s * a.z}; }
double Dot(Flat a, Flat b) { return a.x * b.x + a.z * b.z; }
double Cross(Flat a, Flat b) { return a.x * b.z - a.z * b.x; }
double Length(Flat a) { return std::hypot(a.x, a.z); }

// The object's local x (right) and z (forward) axes for a yaw about the up axis (y up, left-handed).
Flat Right(double yawDegrees) {
    const double r = yawDegrees * std::numbers::pi / 180.0;
    return {std::cos(r), -std::sin(r)};
}
Flat Forward(double yawDegrees) {
    const double r = yawDegrees * std::numbers::pi / 180.0;
    return {std::sin(r), std::cos(r)};
}

// A part of a line: from origin along unit direction for 0..length (length < 0: without end).
struct Piece {
    Flat origin;     // first point (m)
    Flat direction;  // unit direction
    double length;   // (m); negative for a ray
};

double Clamp(const Piece& piece, double t) {
    t = std::max(0.0, t);
    return piece.length < 0.0 ? t : std::min(t, piece.length);
}

double PointDistance(Flat point, const Piece& piece) {
    const double t = Clamp(piece, Dot(point - piece.origin, piece.direction));
    return Length(point - (piece.origin + t * piece.direction));
}

std::vector<Flat> EndPoints(const Piece& piece) {
    if (piece.length < 0.0) return {piece.origin};
    return {piece.origin, piece.origin + piece.length * piece.direction};
}

bool Inside(const Piece& piece, double t) { return t >= 0.0 && (piece.length < 0.0 || t <= piece.length); }

// Zero where the two cross; else the nearest pair includes an end point of one of them.
double PieceDistance(const Piece& a, const Piece& b) {
    const double across = Cross(a.direction, b.direction);
    if (std::abs(across) > 1e-12) {
        const Flat w = b.origin - a.origin;
        if (Inside(a, Cross(w, b.direction) / across) && Inside(b, Cross(w, a.direction) / across)) return 0.0;
    }
    double best = PointDistance(a.origin, b);
    for (const Flat end : EndPoints(a)) best = std::min(best, PointDistance(end, b));
    for (const Flat end : EndPoints(b)) best = std::min(best, PointDistance(end, a));
    return best;
}

double Leg(double distance, double reaches) { return std::max(0.0, distance - reaches * CourseBound::kCarReach); }

}  // namespace

double CourseBound::ShortestDistance(const GroundPose& start, const std::vector<GroundPose>& cones,
                                     const GroundPose& finish) {
    // Every leg runs between the places two successive lines are touched, so the shortest path
    // is at least the sum of the distances between successive lines, less the car's reach at
    // each end. The start is a line of length zero.
    std::vector<Piece> lines;
    lines.push_back({{start.x, start.z}, Right(start.yawDegrees), 0.0});
    for (const GroundPose& cone : cones) lines.push_back({{cone.x, cone.z}, -1.0 * Right(cone.yawDegrees), -1.0});
    const Flat centre = Flat{finish.x, finish.z} + kFinishGateForward * Forward(finish.yawDegrees);
    const Flat right = Right(finish.yawDegrees);
    lines.push_back({centre - kFinishGateHalfWidth * right, right, 2.0 * kFinishGateHalfWidth});
    double distance = 0.0;
    for (std::size_t i = 1; i < lines.size(); ++i) distance += Leg(PieceDistance(lines[i - 1], lines[i]), 2.0);
    return distance;
}

std::int64_t CourseBound::LeastMilliseconds(double distance) {
    const double fastest = kTopSpeedKmh / 3.6 * kSpeedMargin;  // m/s
    return static_cast<std::int64_t>(std::floor(std::max(0.0, distance) / fastest * 1000.0));
}

}  // namespace Zorvik::Rules
