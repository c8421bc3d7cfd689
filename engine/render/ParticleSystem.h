// A small particle effect (tyre smoke, exhaust puffs): soft camera-facing sprites that drift, grow
// and fade, emitted at a rate and/or in a burst; simulated in scaled time.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;    // (m, world space or the object's space)
        Vector3 velocity;    // (m/s)
        float age = 0;       // (s)
        float lifetime = 1;  // (s)
        float rotation = 0;  // of the sprite (degrees)
        float spin = 0;      // (degrees/s)
    };

    ParticleSystem();

    // Starts emitting; a system already playing goes on undisturbed.
    void Play();
    // Stops emitting; live particles finish their life (or vanish at once with clear).
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits count particles now.
    void Emit(int count);
    // Emitting (between Play and Stop, or until a one-shot cycle ends).
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances dt seconds (the frame's Update does this with the scaled frame time).
    void Simulate(float dt);

    Bounds WorldBounds() const override;
    void CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) override;

    bool looping = true;
    float duration = 1.0f;  // length of one cycle (s); a one-shot system stops after it
    bool playOnAwake = false;
    float emissionRate = 20.0f;      // particles per second while playing
    int burstCount = 0;              // particles emitted at once when playing starts
    float startLifetime = 1.2f;      // (s)
    float lifetimeVariation = 0.2f;  // fraction of the lifetime, either way
    float startSpeed = 1.5f;         // (m/s)
    float speedVariation = 0.3f;     // fraction of the speed, either way
    float startSize = 0.4f;          // sprite width at birth (m)
    float endSize = 1.6f;            // at death (m)
    Color startColor{0.92f, 0.92f, 0.92f, 0.55f};
    Color endColor{0.92f, 0.92f, 0.92f, 0.0f};
    Vector3 direction{0, 1, 0};   // of emission, in the object's space
    float spreadAngle = 20.0f;    // around the direction (degrees)
    float shapeRadius = 0.1f;     // particles start within this distance of the object (m)
    Vector3 gravity{0, 0.4f, 0};  // world acceleration (m/s^2; smoke rises)
    float drag = 1.5f;            // velocity lost per second (fraction)
    int maxParticles = 256;
    bool worldSpace = true;  // false: particles move with the object
    std::uint32_t seed = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    void SpawnOne();
    float Random01();

    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_;
    // Scratch for drawing, kept so each frame reuses the storage.
    std::vector<std::size_t> order_;  // particle indices, far first
    std::vector<Vector3> centres_;    // world centre of each particle (m)
    std::vector<float> depth_;        // along the view direction (m)
    std::mt19937 random_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;  // (s) into the current cycle
    float emitCarry_ = 0.0f;  // fraction of a particle owed by the rate
};

}  // namespace Engine
