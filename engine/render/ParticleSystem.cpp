/*
 * Keeps a capped list of particles that Simulate ages, moves, removes and refills, and that
 * CollectDrawItems turns into one mesh of camera-facing quads. Awake seeds the generator and
 * supplies a material before it may call Play, whose burst spawns at once. Rate, burst and direct
 * emission all end in SpawnOne, which enforces the cap. Positions are in world or object space
 * according to worldSpace, and drawing and bounds choose their matrix by the same flag.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderModule.h"

namespace Engine {

ParticleSystem::ParticleSystem() : mesh_(std::make_shared<Mesh>("Particles")), random_(1) {}

void ParticleSystem::Awake() {
    random_.seed(seed);
    // Room for the cap up front: emitting mid-drive then never grows the list.
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    // A material set beforehand is kept; only a renderer without one gets the default soft sprite.
    if (!GetSharedMaterial()) {
        auto material = Material::Create("Particle", Color::White(), RenderMode::Transparent);
        material->lit = false;
        material->receiveFog = true;
        material->mainTexture = Runtime::Current().Module<RenderModule>().ParticleTexture();
        SetSharedMaterial(std::move(material));
    }
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

// One generator serves all draws, so adding or reordering calls changes the effect a given seed
// produces.
float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::SpawnOne() {
    // At the cap a request is dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // A direction within the spread cone around the emission direction.
    const Vector3 axis = direction.Normalized() == Vector3::Zero() ? Vector3::Up() : direction.Normalized();
    // Crossing the axis with a nearly parallel vector would give almost zero, so a steep axis uses
    // Right instead.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    const Vector3 u = Vector3::Cross(axis, helper).Normalized();
    const Vector3 v = Vector3::Cross(axis, u);
    // The square root spreads directions evenly over the cone instead of crowding its middle: a
    // draw of 0.25 gives half the spread angle, 10 of 20 degrees.
    const float tilt = spreadAngle * Mathf::Deg2Rad * std::sqrt(Random01());
    const float turn = Random01() * 6.2831853f;
    Vector3 dir = axis * std::cos(tilt) + (u * std::cos(turn) + v * std::sin(turn)) * std::sin(tilt);
    const float r = shapeRadius * std::sqrt(Random01());
    const float a = Random01() * 6.2831853f;
    Vector3 offset = (u * std::cos(a) + v * std::sin(a)) * r;
    const float speed = startSpeed * (1.0f + speedVariation * (Random01() * 2.0f - 1.0f));
    if (worldSpace) {
        // Placed in the world once, at birth, so later movement of the object leaves the particle
        // behind. The direction is normalised again so that the object's scale does not alter the
        // speed.
        const Matrix4x4 m = LocalToWorld();
        p.position = m.MultiplyPoint3x4(offset);
        dir = m.MultiplyVector(dir).Normalized();
    } else {
        p.position = offset;
    }
    p.velocity = dir * speed;
    // The floor keeps the lifetime above zero, as drawing divides by it.
    p.lifetime = std::max(0.05f, startLifetime * (1.0f + lifetimeVariation * (Random01() * 2.0f - 1.0f)));
    p.rotation = Random01() * 360.0f;
    p.spin = (Random01() * 2.0f - 1.0f) * 60.0f;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Without the clamp a long step would reverse the motion: at drag 1.5 the factor falls
        // below zero once dt exceeds about 0.67 s.
        p.velocity *= std::max(0.0f, 1.0f - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under the cap.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Ageing and movement above also run after Stop, so the remaining particles fade out normally.
    if (!playing_) return;
    // Carries the fraction between steps. At 20 per second and dt 0.08, 1.6 are due: one is
    // emitted and 0.6 kept; the next step has 2.2 and emits two.
    emitCarry_ += emissionRate * dt;
    const int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);
    cycleTime_ += dt;
    if (cycleTime_ >= duration) {
        if (looping) {
            // Keeps the overshoot so that cycles do not drift. A step longer than several cycles
            // still bursts once.
            cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

Bounds ParticleSystem::WorldBounds() const {
    const Matrix4x4 m = worldSpace ? Matrix4x4::Identity() : LocalToWorld();
    Bounds b(transform().Position(), Vector3::Zero());
    for (const Particle& p : particles_) b.Encapsulate(m.MultiplyPoint3x4(p.position));
    // A turned square reaches about 0.707 of its width from the centre, so 0.75 of the larger size
    // covers any rotation.
    const float s = std::max(startSize, endSize) * 0.75f;
    b.extents += Vector3{s, s, s};
    return b;
}

void ParticleSystem::CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) {
    if (particles_.empty()) return;
    const Matrix4x4 m = worldSpace ? Matrix4x4::Identity() : LocalToWorld();
    // Far sprites first so the blend reads right.
    const std::size_t n = particles_.size();
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0);
    centres_.resize(n);
    depth_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        centres_[i] = m.MultiplyPoint3x4(particles_[i].position);
        // Distance along the view direction, not from the camera point, matching sprites that lie
        // parallel to the view plane.
        depth_[i] = Vector3::Dot(centres_[i] - view.position, view.forward);
    }
    // Sorts indices only; the particles stay in place.
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return depth_[a] > depth_[b]; });
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    vertices.reserve(n * 4);
    normals.reserve(n * 4);
    uv.reserve(n * 4);
    colors.reserve(n * 4);
    indices.reserve(n * 6);
    const Vector3 facing = -view.forward;
    for (std::size_t i : order_) {
        const Particle& p = particles_[i];
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float half = (startSize + (endSize - startSize) * t) * 0.5f;
        const Color c = Color::Lerp(startColor, endColor, t);
        const float angle = p.rotation * Mathf::Deg2Rad;
        // The view's axes turned by the sprite's rotation and scaled to half its width, so the
        // four corners are sums and differences of these two.
        const Vector3 right = (view.right * std::cos(angle) + view.up * std::sin(angle)) * half;
        const Vector3 up = (view.up * std::cos(angle) - view.right * std::sin(angle)) * half;
        const Vector3 centre = centres_[i];
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(),
                        {centre - right - up, centre - right + up, centre + right + up, centre + right - up});
        normals.insert(normals.end(), {facing, facing, facing, facing});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        colors.insert(colors.end(), {c, c, c, c});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetNormals(std::move(normals));
    mesh_->SetUv(std::move(uv));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(indices), 0);
    // The vertices are already in world space, hence the identity matrix; the object's own would
    // move them twice.
    AddMeshItems(*mesh_, Matrix4x4::Identity(), view, out, true);
}

}  // namespace Engine
