/*
 * Keeps the wall listed in the runtime's TransparentWalls, charges the car for contact under a
 * cooldown, and switches the material between the colour read in Start and the same colour with
 * alpha 0. The wall's colliders are gathered on request and kept until the object's components
 * change.
 */
#include "driving/course/TransparentWall.h"

#include <algorithm>

#include "driving/core/CarContact.h"
#include "driving/core/GameManager.h"
#include "driving/course/TransparentWalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Core {

TransparentWall::TransparentWall() : walls_(&Engine::Runtime::Current().Module<TransparentWalls>()) {
    walls_->Add(*this);
}

// A runtime ends its scenes, and with them every wall, before its modules.
TransparentWall::~TransparentWall() { walls_->Remove(*this); }

const std::vector<Engine::Collider*>& TransparentWall::Colliders() {
    const std::uint64_t version = gameObject().ComponentsVersion();
    // The flag covers the first call, when the object's version could equal the initial 0 of
    // collidersSeen_ and the empty list would pass for current.
    if (!collidersKnown_ || version != collidersSeen_) {
        // Those marked for destruction too: they stay in the simulation until the frame ends.
        colliders_.clear();
        for (const auto& component : gameObject().Components()) {
            if (auto* collider = dynamic_cast<Engine::Collider*>(component.get())) colliders_.push_back(collider);
        }
        collidersSeen_ = version;
        collidersKnown_ = true;
    }
    return colliders_;
}

void TransparentWall::OnHit() {
    // A touch 0.4 s after a charged one finds the timer at about 0.6 and costs nothing; once
    // Update has brought it to 0, the next costs 5 s again.
    if (timer > 0.0f) return;
    if (GameManager* run = GameManager::Instance()) run->AddTime(static_cast<float>(hitPoint));
    timer = timerVal;
}

// Does nothing until Start has found the renderer; DisableTransparent likewise waits for the
// material.
void TransparentWall::EnableTransparent() {
    if (Engine::MeshRenderer* own = renderer.Get()) {
        if (auto material = own->GetMaterial()) material->color = transparentColor;
    }
}

void TransparentWall::DisableTransparent() {
    if (mat) mat->color = originalColor;
}

void TransparentWall::OnCollisionEnter(const Engine::Collision& collision) {
    // A knocked cone sliding into the wall costs nothing.
    if (CarContact::IsCar(collision)) OnHit();
}

void TransparentWall::Start() {
    renderer = GetComponent<Engine::MeshRenderer>();
    if (Engine::MeshRenderer* own = renderer.Get()) mat = own->GetMaterial();
    if (mat) {
        // Has to be read before the wall is first made see-through, or alpha 0 would be kept as
        // the colour to return to.
        originalColor = mat->color;
        transparentColor = originalColor;
        transparentColor.a = 0.0f;
    }
}

void TransparentWall::Update() { timer = std::max(0.0f, timer - Engine::Time::DeltaTime()); }

}  // namespace Zorvik::Core
