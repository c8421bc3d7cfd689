/*
 * Charges the car for touching a monument: a contact leads to OnHit, which adds seconds to the run
 * and starts a cooldown that Update counts down to zero. Hits during the cooldown are dropped.
 */
#include "driving/course/Monuments.h"

#include <algorithm>

#include "driving/core/CarContact.h"
#include "driving/core/GameManager.h"
#include "engine/core/Time.h"

namespace Zorvik::Core {

void Monuments::OnHit() {
    if (timer > 0.0f) return;
    if (GameManager* run = GameManager::Instance()) run->AddTime(static_cast<float>(hitPoint));
    timer = timerVal;
}

void Monuments::OnCollisionEnter(const Engine::Collision& collision) {
    // A knocked cone rolling into it costs nothing.
    if (CarContact::IsCar(collision)) OnHit();
}

void Monuments::Update() { timer = std::max(0.0f, timer - Engine::Time::DeltaTime()); }

}  // namespace Zorvik::Core
