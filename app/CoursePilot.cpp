#include "app/CoursePilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "driving/car/CarController.h"
#include "driving/controls/ControlButton.h"
#include "driving/controls/OnScreenJoystick.h"
#include "driving/core/GameManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/IConeTransfrom.h"
#include "driving/course/TrackSpawner.h"
#include "driving/input/DPadController.h"
#include "driving/input/InputManager.h"
#include "driving/input/JoystickController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik::App {

using Engine::KeyCode;
using Engine::Vector3;

namespace {

constexpr float kSample = 0.5f;         // racing-line points lie this far apart (m)
constexpr float kLineOffset = 3.0f;     // a missed cone is aimed at this far out on its pass line (m)
constexpr float kLookAhead = 7.0f;      // ... along the approach line (m)
constexpr float kCrossBeyond = 5.0f;    // ... never farther than this past the line (m)
constexpr float kRecoverySpeed = 7.0f;  // while coming back to a missed cone (m/s)
constexpr float kMissedBy = 14.0f;      // a cone still not counted this far past it was missed (m)
constexpr float kWheelBase = 2.5f;      // (m)
constexpr float kFrontAxle = 1.25f;     // ahead of the car's origin (m)
constexpr float kCrossGain = 1.2f;      // wheel angle per metre off the line, over speed (1/s)
constexpr float kSteerBand = 0.08f;     // the steering axis is left alone this close to its aim
constexpr float kStuckSpeed = 2.0f;     // km/h below which a pressed throttle means stuck
constexpr float kStuckAfter = 1.5f;     // s of that before reversing
constexpr float kReverseFor = 1.2f;     // s of reversing
constexpr float kFlick = 0.25f;         // s of one handbrake flick
constexpr float kFlickAngle = 35.0f;    // degrees off the line's direction that ask for a flick
constexpr float kLostDistance = 12.0f;  // farther than this from the line: find the car on it again (m)

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(Vector3 a, Vector3 b) { return Flat(a - b).Magnitude(); }

// How many of the line points after one at distance d (m) from the car a search for the nearest
// can pass over (at most left). The point k steps on lies within k * maxStep of that one, so at
// least d - k * maxStep from the car: while that stays above the best distance so far it cannot
// be nearer. The slack is far more than the rounding of the distances.
constexpr float kPassSlack = 0.01f;  // (m)
std::size_t Passable(float d, float bestDistance, float maxStep, std::size_t left) {
    const float room = d - bestDistance - kPassSlack;
    if (!(maxStep > 0.0f) || !(room >= maxStep)) return 0;
    const float steps = std::floor(room / maxStep);
    return steps < static_cast<float>(left) ? static_cast<std::size_t>(steps) : left;
}

// Degrees from a to b about the vertical axis; positive turns right (seen from above, y up).
float SignedAngle(Vector3 a, Vector3 b) {
    float angle = Vector3::Angle(a, b);
    return Vector3::Cross(a, b).y < 0.0f ? -angle : angle;
}

Vector3 Blend(Vector3 a, Vector3 b, float t, float ta, float tb) {
    const float w = (t - ta) / (tb - ta);
    return a + (b - a) * w;
}

struct Control {
    Vector3 point;
    bool hairpin = false;  // the stretch ending here lies inside a hairpin
    int cone = -1;         // the cone this point passes, or -1
};

// Centripetal Catmull-Rom through the controls, sampled about every kSample metres; cone
// crossings are written to coneAt as indices into the result.
std::vector<CoursePilot::LinePoint> Sample(const std::vector<Control>& in, std::vector<std::size_t>& coneAt) {
    std::vector<Control> pts;
    for (const Control& c : in) {
        if (pts.empty() || FlatDistance(c.point, pts.back().point) > 0.5f) {
            pts.push_back(c);
        } else if (c.cone >= 0) {
            pts.back().cone = c.cone;
        }
    }
    std::vector<CoursePilot::LinePoint> out;
    if (pts.size() < 2) return out;
    std::vector<Vector3> ext;
    ext.push_back(pts[0].point * 2.0f - pts[1].point);
    for (const Control& c : pts) ext.push_back(c.point);
    ext.push_back(pts.back().point * 2.0f - pts[pts.size() - 2].point);
    out.push_back({pts[0].point, 0.0f, 0.0f, false});
    for (std::size_t i = 1; i + 2 < ext.size(); ++i) {
        const Vector3 p0 = ext[i - 1], p1 = ext[i], p2 = ext[i + 1], p3 = ext[i + 2];
        const float t0 = 0.0f;
        const float t1 = t0 + std::sqrt(std::max(FlatDistance(p0, p1), 1e-4f));
        const float t2 = t1 + std::sqrt(std::max(FlatDistance(p1, p2), 1e-4f));
        const float t3 = t2 + std::sqrt(std::max(FlatDistance(p2, p3), 1e-4f));
        const int n = std::max(2, static_cast<int>(std::ceil(FlatDistance(p1, p2) / kSample)));
        const Control& end = pts[i];  // ext[i + 1] is pts[i]
        for (int k = 1; k <= n; ++k) {
            const float t = t1 + (t2 - t1) * static_cast<float>(k) / static_cast<float>(n);
            const Vector3 a1 = Blend(p0, p1, t, t0, t1), a2 = Blend(p1, p2, t, t1, t2), a3 = Blend(p2, p3, t, t2, t3);
            const Vector3 b1 = Blend(a1, a2, t, t0, t2), b2 = Blend(a2, a3, t, t1, t3);
            const Vector3 p = Flat(Blend(b1, b2, t, t1, t2));
            const float d = out.back().distance + FlatDistance(p, out.back().position);
            out.push_back({p, d, 0.0f, end.hairpin});
        }
        if (end.cone >= 0) coneAt[static_cast<std::size_t>(end.cone)] = out.size() - 1;
    }
    return out;
}

// Curvature (1/m) of the line at i, from the points two either side.
float Curvature(const std::vector<CoursePilot::LinePoint>& line, std::size_t i) {
    const std::size_t lo = i >= 2 ? i - 2 : 0;
    const std::size_t hi = std::min(line.size() - 1, i + 2);
    const Vector3 a = line[lo].position, b = line[i].position, c = line[hi].position;
    const float ab = FlatDistance(a, b), bc = FlatDistance(b, c), ca = FlatDistance(c, a);
    if (ab * bc * ca <= 1e-6f) return 0.0f;
    const float cross = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
    return 2.0f * std::fabs(cross) / (ab * bc * ca);
}

// Curvature through three points, positive bending right (seen from above, y up).
float SignedCurvature(Vector3 a, Vector3 b, Vector3 c) {
    const float ab = FlatDistance(a, b), bc = FlatDistance(b, c), ca = FlatDistance(c, a);
    if (ab * bc * ca <= 1e-6f) return 0.0f;
    const float cross = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
    return -2.0f * cross / (ab * bc * ca);
}

}  // namespace

bool CoursePilot::IsHairpin(const std::vector<Vector3>& path, std::size_t i) {
    if (i == 0 || i + 1 >= path.size()) return false;
    const Vector3 in = Flat(path[i] - path[i - 1]);
    const Vector3 out = Flat(path[i + 1] - path[i]);
    if (in.Magnitude() < 1e-3f || out.Magnitude() < 1e-3f) return false;
    return Vector3::Angle(in, out) > hairpinTurn;
}

std::vector<CoursePilot::LinePoint> CoursePilot::PlanLine(Vector3 start, Vector3 startForward,
                                                          const std::vector<ConeMark>& cones, Vector3 gate,
                                                          Vector3 gateForward) {
    std::vector<Vector3> path{Flat(start)};
    for (const ConeMark& c : cones) path.push_back(Flat(c.position));
    path.push_back(Flat(gate));

    std::vector<Control> controls{{Flat(start)}, {Flat(start) + Flat(startForward).Normalized() * 6.0f}};
    for (std::size_t i = 0; i < cones.size(); ++i) {
        const ConeMark& c = cones[i];
        const Vector3 centre = Flat(c.position);
        const Vector3 u = Flat(c.passLine).Normalized();
        const Vector3 t = Flat(c.travel).Normalized();
        const int cone = static_cast<int>(i);
        if (IsHairpin(path, i + 1)) {
            // A half circle around the cone: in along the pass line's way, out the other way.
            const float r = hairpinRadius;
            constexpr float s = 0.70710678f;
            controls.push_back({centre - t * r - u * 6.0f});
            controls.push_back({centre - t * r, true});
            controls.push_back({centre + (u * s - t * s) * r, true});
            controls.push_back({centre + u * r, true, cone});
            controls.push_back({centre + (u * s + t * s) * r, true});
            controls.push_back({centre + t * r, true});
            controls.push_back({centre + t * r - u * 6.0f, true});
        } else {
            // Round the inside of a bend the car's tail cuts in behind the front wheels: keep
            // more room to the cone there.
            const Vector3 in = path[i + 1] - path[i];
            const Vector3 out = path[i + 2] - path[i + 1];
            const float turn = in.Magnitude() > 1e-3f && out.Magnitude() > 1e-3f ? SignedAngle(in, out) : 0.0f;
            const bool coneOnRight = Vector3::Dot(Vector3::Cross({0, 1, 0}, t), u) < 0.0f;
            const bool inside = (turn > 0.0f) == coneOnRight;
            const float room = inside ? insideExtra * std::clamp(std::fabs(turn) / 90.0f, 0.0f, 1.0f) : 0.0f;
            controls.push_back({centre + u * (passOffset + room), false, cone});
        }
    }
    Vector3 f = Flat(gateForward).Normalized();
    const Vector3 from = cones.empty() ? Flat(start) : Flat(cones.back().position);
    if (Vector3::Dot(Flat(gate) - from, f) < 0.0f) f = -f;
    controls.push_back({Flat(gate)});
    controls.push_back({Flat(gate) + f * 10.0f});
    controls.push_back({Flat(gate) + f * 20.0f});

    std::vector<std::size_t> coneAt(cones.size(), 0);
    std::vector<LinePoint> line = Sample(controls, coneAt);
    if (line.empty()) return line;
    // Speed plan: the tyres' grip in the bends, a crawl round hairpins, then braking points
    // worked back from every slow stretch.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float k = Curvature(line, i);
        float v = k > 1e-5f ? std::sqrt(lateralGrip / k) : topSpeed;
        if (line[i].hairpin) v = std::min(v, hairpinSpeed);
        line[i].speed = std::min(v, topSpeed);
    }
    for (std::size_t i = line.size() - 1; i-- > 0;) {
        const float ds = line[i + 1].distance - line[i].distance;
        line[i].speed = std::min(line[i].speed, std::sqrt(line[i + 1].speed * line[i + 1].speed + 2.0f * braking * ds));
    }
    return line;
}

Vector3 CoursePilot::AimOnLine(Vector3 car, Vector3 linePoint, Vector3 travel) {
    const Vector3 offset = Flat(car - linePoint);
    const float progress = Vector3::Dot(offset, travel);  // signed distance along travel (m)
    const float lateral = (offset - travel * progress).Magnitude();
    const float ahead = std::min(progress + std::max(kLookAhead, 0.6f * lateral), kCrossBeyond);
    return linePoint + travel * ahead;
}

bool CoursePilot::PlanCourse() {
    const Core::GameManager* run = Core::GameManager::Instance();
    if (!run || !run->trackSpawner) return false;
    const Core::TrackSpawner& course = *run->trackSpawner;
    const auto* car = dynamic_cast<const Car::CarController*>(run->Car());
    const Core::ConeManager* coneManager = course.coneManager.Get();
    const Engine::GameObject* gate = course.FinishPoint();
    if (!car || !coneManager || !gate) return false;
    std::vector<ConeMark> cones;
    for (std::size_t i = 0; i < coneManager->ConeCount(); ++i) {
        const Core::IConeTransfrom* cone = coneManager->GetCone(i);
        if (!cone) return false;
        // The pass line runs from the cone to its left; a clockwise cone is crossed along its
        // forward axis, the others against it.
        cones.push_back({cone->position(),
                         Flat(cone->startTransformForward() * (cone->IsClockwise() ? 1.0f : -1.0f)).Normalized(),
                         Flat(-cone->startTransformRight()).Normalized()});
    }
    const Engine::Transform& body = car->transform();
    line = PlanLine(body.Position(), body.Forward(), cones, gate->transform().Position(), gate->transform().Forward());
    if (line.empty()) return false;
    plannedFor = run;
    maxStep = MaxStep(line);
    // Where the line crosses each cone's pass line.
    coneDistance.assign(cones.size(), 0.0f);
    for (std::size_t i = 0; i < cones.size(); ++i) {
        float best = std::numeric_limits<float>::max();
        const float after = i > 0 ? coneDistance[i - 1] : 0.0f;
        for (const LinePoint& p : line) {
            if (p.distance < after) continue;
            const Vector3 offset = Flat(p.position - cones[i].position);
            const float across = std::fabs(Vector3::Dot(offset, cones[i].travel));
            if (Vector3::Dot(offset, cones[i].passLine) > 0.0f && across < best) {
                best = across;
                coneDistance[i] = p.distance;
            }
            if (best < 0.3f && p.distance > coneDistance[i] + 10.0f) break;
        }
    }
    nearest = 0;
    return true;
}

std::size_t CoursePilot::NearestOnLine(Vector3 position) {
    const std::size_t lo = nearest > 20 ? nearest - 20 : 0;
    const std::size_t hi = std::min(line.size(), nearest + 80);
    auto [best, distance] = NearestPoint(line, maxStep, position, lo, hi, nearest);
    if (distance > kLostDistance)
        best = NearestPoint(line, maxStep, position, 0, line.size(), 0).first;  // a restart, or far off
    nearest = best;
    return best;
}

std::pair<std::size_t, float> CoursePilot::NearestPoint(const std::vector<LinePoint>& line, float maxStep,
                                                        Vector3 position, std::size_t from, std::size_t to,
                                                        std::size_t start) {
    std::size_t best = from;
    float bestDistance = std::numeric_limits<float>::max();
    if (from >= to) return {best, bestDistance};
    start = std::clamp(start, from, to - 1);
    // Outward from start, so that many points can be passed over; one found on the way back
    // is the first of its distance also when it ties.
    for (std::size_t i = start; i < to;) {
        const float d = FlatDistance(line[i].position, position);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
        i += 1 + Passable(d, bestDistance, maxStep, to - i - 1);
    }
    for (std::size_t i = start; i > from;) {
        const float d = FlatDistance(line[i - 1].position, position);
        if (d <= bestDistance && d != std::numeric_limits<float>::max()) {
            bestDistance = d;
            best = i - 1;
        }
        i -= 1 + Passable(d, bestDistance, maxStep, i - 1 - from);
    }
    return {best, bestDistance};
}

float CoursePilot::MaxStep(const std::vector<LinePoint>& line) {
    float longest = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i)
        longest = std::max(longest, FlatDistance(line[i].position, line[i - 1].position));
    // A little over, so that it bounds the exact distances too.
    return longest * 1.001f + 0.001f;
}

std::size_t CoursePilot::NearestTo(Vector3 position, float from) const {
    std::size_t best = nearest;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = nearest; i < line.size() && line[i].distance < from + 12.0f;) {
        const float d = FlatDistance(line[i].position, position);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
        i += 1 + Passable(d, bestDistance, maxStep, line.size() - i - 1);
    }
    return best;
}

Vector3 CoursePilot::PointAt(float distance) const {
    // The first point at or past distance. Distances grow along the line, so when the point
    // before those around the car's nearest lies short of distance and the one after them does
    // not, it is one of them or the one after them.
    auto first = line.begin(), last = line.end();
    const std::size_t lo = nearest > 8 ? nearest - 8 : 0;
    const std::size_t hi = std::min(line.size(), nearest + 64);
    if ((lo == 0 || line[lo - 1].distance < distance) && (hi == line.size() || line[hi].distance >= distance)) {
        first = line.begin() + static_cast<std::ptrdiff_t>(lo);
        last = line.begin() + static_cast<std::ptrdiff_t>(hi);
    }
    const auto it = std::lower_bound(first, last, distance, [](const LinePoint& p, float d) { return p.distance < d; });
    if (it == line.end()) return line.back().position;
    if (it == line.begin()) return it->position;
    const LinePoint& b = *it;
    const LinePoint& a = *(it - 1);
    const float span = b.distance - a.distance;
    return span > 1e-5f ? a.position + (b.position - a.position) * ((distance - a.distance) / span) : b.position;
}

float CoursePilot::PlannedSpeedAhead(float from, float span) const {
    float v = topSpeed;
    for (std::size_t i = nearest; i < line.size() && line[i].distance <= from + span; ++i)
        v = std::min(v, line[i].speed);
    return v;
}

bool CoursePilot::Recovering(Vector3 carPosition, Vector3& aim) const {
    const Core::GameManager* run = Core::GameManager::Instance();
    const Core::ConeManager* cones = run && run->trackSpawner ? run->trackSpawner->coneManager.Get() : nullptr;
    if (!cones || cones->Index() >= static_cast<int>(cones->ConeCount())) return false;
    const auto index = static_cast<std::size_t>(cones->Index());
    if (index >= coneDistance.size() || line[nearest].distance < coneDistance[index] + kMissedBy) return false;
    const Core::IConeTransfrom* cone = cones->GetCone(index);
    if (!cone) return false;
    const Vector3 travel = Flat(cone->startTransformForward() * (cone->IsClockwise() ? 1.0f : -1.0f)).Normalized();
    aim = AimOnLine(carPosition, cone->position() - cone->startTransformRight() * kLineOffset, travel);
    return true;
}

void CoursePilot::Update() {
    const Core::GameManager* run = Core::GameManager::Instance();
    const Car::CarController* car = run ? carCast.Of(run->Car()) : nullptr;
    // A pilot that outlives its scene (the executable's --drive) meets another course in the next
    // driving scene: the old line would lead it astray there.
    if (run != plannedFor.Get()) {
        line.clear();
        nearest = 0;
    }
    if (line.empty() && !PlanCourse()) {
        ReleaseAll();
        return;
    }
    if (!car || !Core::StartManager::IsGamePlaying || !run->IsTimeMoving()) {
        ReleaseAll();
        stuckTime = reverseTime = handbrakeTime = 0.0f;
        return;
    }
    const Engine::Transform& body = car->transform();
    const Vector3 position = Flat(body.Position());
    const Vector3 heading = Flat(body.Forward()).Normalized();
    const float dt = Engine::Time::DeltaTime();
    const float kmh = std::fabs(car->Speed());
    const float speed = kmh / 3.6f;
    const LinePoint& here = line[NearestOnLine(position)];

    Vector3 aim;
    float wanted = 0.0f;  // speed to hold (m/s)
    float steer = 0.0f;   // steering axis to hold (-1..1)
    bool flick = false;
    const float lock = Engine::Mathf::Lerp(40.0f, 5.0f, kmh / 200.0f);  // today's steering limit (degrees)
    if (Recovering(position, aim)) {
        wanted = kRecoverySpeed;
        const float error = SignedAngle(heading, Flat(aim - position).Normalized());
        steer = std::clamp(error / 25.0f, -1.0f, 1.0f);
    } else {
        // Follow the line from the front axle: its bend ahead, the heading error and the
        // distance off it, each turned into wheel angle.
        const Vector3 front = position + heading * kFrontAxle;
        const std::size_t at = NearestTo(front, here.distance);
        const Vector3 tangent =
            Flat(PointAt(line[at].distance + 1.0f) - PointAt(line[at].distance - 1.0f)).Normalized();
        const Vector3 across = Flat(line[at].position - front);
        const float off = Vector3::Dot(across, Vector3::Cross(Vector3{0, 1, 0}, tangent));  // + : line to the right
        const float headingError = SignedAngle(heading, tangent);
        const float ahead = line[at].distance + std::max(2.0f, speed * 0.25f);
        const float bend = SignedCurvature(PointAt(ahead - 2.0f), PointAt(ahead), PointAt(ahead + 2.0f));
        const float wheel = headingError + std::atan2(kCrossGain * off, speed + 1.0f) * Engine::Mathf::Rad2Deg +
                            std::atan(kWheelBase * bend) * Engine::Mathf::Rad2Deg;
        steer = std::clamp(wheel / lock, -1.0f, 1.0f);
        offLine = std::max(offLine, std::fabs(off));
        wanted = PlannedSpeedAhead(here.distance, std::max(2.0f, speed * 0.5f));
        // Around a hairpin's cone a flick of the handbrake swings the tail round when the car
        // points too far outside the line.
        flick = here.hairpin && speed > 4.0f && std::fabs(headingError) > kFlickAngle;
        aim = line[at].position;
    }
    const float error = SignedAngle(heading, Flat(aim - position).Normalized());

    if (reverseTime > 0.0f) {
        reverseTime -= dt;
        // Backing out turns the nose toward the aim with the wheels the other way.
        Hold(KeyCode::UpArrow, false);
        Hold(KeyCode::DownArrow, true);
        Hold(KeyCode::LeftShift, false);
        Hold(KeyCode::LeftArrow, error > 0.0f);
        Hold(KeyCode::RightArrow, error < 0.0f);
        DriveStick(error > 0.0f ? -1.0f : 1.0f, -1.0f);
        return;
    }

    const float axis = Engine::Input::GetAxis("Horizontal");
    Hold(KeyCode::RightArrow, steer > axis + kSteerBand);
    Hold(KeyCode::LeftArrow, steer < axis - kSteerBand);

    // Speed: throttle below the plan, brake well above it, else roll.
    const bool throttle = speed < wanted - 0.3f;
    const bool brake = !throttle && speed > wanted + 1.0f && kmh > 8.0f;
    Hold(KeyCode::UpArrow, throttle);
    Hold(KeyCode::DownArrow, brake);
    Hold(KeyCode::Space, false);
    // The stick is analog: it steers by the wheel angle wanted, not by a band around it.
    DriveStick(steer, throttle ? 1.0f : brake ? -1.0f : 0.0f);

    if (flick && handbrakeTime <= 0.0f) {
        handbrakeTime = kFlick;
        ++handbrakeFlicks;
    }
    Hold(KeyCode::LeftShift, handbrakeTime > 0.0f);
    handbrakeTime = std::max(0.0f, handbrakeTime - dt);

    stuckTime = throttle && kmh < kStuckSpeed ? stuckTime + dt : 0.0f;
    if (stuckTime > kStuckAfter) {
        stuckTime = 0.0f;
        reverseTime = kReverseFor;
    }
}

void CoursePilot::OnDisable() { ReleaseAll(); }

const Input::JoystickController* CoursePilot::StickScheme() {
    const Input::InputManager* manager = Input::InputManager::Instance();
    return manager ? stickCast.Of(manager->Controller()) : nullptr;
}

namespace {

std::optional<Engine::Vector2> CentreOf(const Engine::Ref<Input::ControlButton>& ref) {
    const Input::ControlButton* button = ref.Get();
    if (!button || !button->gameObject().ActiveInHierarchy()) return std::nullopt;
    return Engine::UI::RectTransform::Of(button->gameObject()).ScreenRect().Center();
}

}  // namespace

std::optional<Engine::Vector2> CoursePilot::OnScreenControl(std::size_t control) {
    if (const Input::JoystickController* stick = StickScheme()) {
        // The stick steers and drives (DriveStick); its buttons brake.
        if (control == 4) return CentreOf(stick->brakeButton);
        if (control == 5) return CentreOf(stick->HandBrakeButton);
        return std::nullopt;
    }
    const Input::InputManager* manager = Input::InputManager::Instance();
    const Input::DPadController* pad = manager ? padCast.Of(manager->Controller()) : nullptr;
    if (!pad) return std::nullopt;
    // In the order of kKeys: throttle, reverse, left, right, brake, handbrake.
    const std::array<const Engine::Ref<Input::ControlButton>*, 6> buttons{&pad->pedalButton, &pad->backWardButton,
                                                                          &pad->leftButon,   &pad->rightButton,
                                                                          &pad->brakeButton, &pad->handBrakeButton};
    Input::ControlButton* button = buttons[control]->Get();
    if (!button || !button->gameObject().ActiveInHierarchy()) return std::nullopt;
    return Engine::UI::RectTransform::Of(button->gameObject()).ScreenRect().Center();
}

void CoursePilot::Hold(KeyCode key, bool down) {
    const auto it = std::find(kKeys.begin(), kKeys.end(), key);
    if (it == kKeys.end()) return;
    const auto control = static_cast<std::size_t>(it - kKeys.begin());
    bool& state = held[control];
    if (state == down) return;
    state = down;
    auto& input = Engine::Input::System();
    const int finger = static_cast<int>(control);  // one finger per control, so that they combine
    if (!down) {
        // Let go where the press went, even when the scheme changed meanwhile.
        if (touchedAt[control]) {
            input.QueueTouch(finger, Engine::PointerPhase::Ended, *touchedAt[control]);
            touchedAt[control].reset();
        } else {
            input.QueueKey(key, false);
        }
        return;
    }
    // The stored scheme decides: the keyboard's keys, the on-screen pad's buttons, or the stick.
    if (control < 4 && StickScheme()) return;
    if (const std::optional<Engine::Vector2> at = OnScreenControl(control)) {
        input.QueueTouch(finger, Engine::PointerPhase::Began, *at);
        touchedAt[control] = at;
        ++touches;
        return;
    }
    ++keyPresses;
    input.QueueKey(key, true);
}

void CoursePilot::DriveStick(float horizontal, float vertical) {
    auto& input = Engine::Input::System();
    const Input::JoystickController* scheme = StickScheme();
    Input::OnScreenJoystick* stick = scheme ? scheme->joystick.Get() : nullptr;
    std::optional<Engine::Vector2> at;
    if (stick && stick->gameObject().ActiveInHierarchy() && (horizontal != 0.0f || vertical != 0.0f)) {
        // The screen point whose offset from the base's middle, in radii, is the wanted one.
        auto& base = Engine::UI::RectTransform::Of(stick->gameObject());
        const Engine::Vector2 middle = base.ScreenRect().Center();
        const auto here = base.ScreenToLocal(middle);
        const auto right = base.ScreenToLocal(middle + Engine::Vector2{1.0f, 0.0f});
        const auto up = base.ScreenToLocal(middle + Engine::Vector2{0.0f, 1.0f});
        const Engine::UI::Rect rect = base.GetRect();
        if (here && right && up && right->x != here->x && up->y != here->y) {
            Engine::Vector2 offset{horizontal, vertical};
            if (offset.Magnitude() > 0.95f) offset = offset / offset.Magnitude() * 0.95f;
            at = middle + Engine::Vector2{offset.x * rect.width * 0.5f / (right->x - here->x),
                                          offset.y * rect.height * 0.5f / (up->y - here->y)};
        }
    }
    if (!at) {
        if (stickAt) input.QueueTouch(kStickFinger, Engine::PointerPhase::Ended, *stickAt);
        stickAt.reset();
        return;
    }
    if (!stickAt) {
        input.QueueTouch(kStickFinger, Engine::PointerPhase::Began, *at);
        ++touches;
    } else if ((*at - *stickAt).Magnitude() > 0.5f) {
        input.QueueTouch(kStickFinger, Engine::PointerPhase::Moved, *at);
    }
    stickAt = at;
}

void CoursePilot::ReleaseAll() {
    for (KeyCode key : kKeys) Hold(key, false);
    DriveStick(0.0f, 0.0f);
}

}  // namespace Zorvik::App
