/*
 * Forwards static calls to the PhysicsWorld module of the current runtime. World() looks it up
 * anew on each call, so nothing is cached here and calls follow whichever runtime is current.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

PhysicsWorld& Physics::World() { return Runtime::Current().Module<PhysicsWorld>(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
    auto found = World().Raycast(origin, direction, maxDistance, layerMask, triggers);
    if (!found) return false;
    hit = *found;
    return true;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

Vector3 Physics::Gravity() { return World().Gravity(); }
void Physics::SetGravity(Vector3 gravity) { World().SetGravity(gravity); }
// Works both ways: ignoring 3 and 5 takes 5 out of layer 3's mask and 3 out of layer 5's. Layers
// outside 0..31 log an error and change nothing.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}
// Ray casts and the fixed step sync by themselves; the call returns early when nothing is due.
void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace Engine
