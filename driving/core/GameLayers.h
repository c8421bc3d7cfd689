// Physics layers and object tags every driving part agrees on: what the car, the ground and the
// see-through walls are, so ray casts and contact checks can tell them apart.
#pragma once

#include <cstdint>
#include <string_view>

namespace Zorvik::Core {

class GameLayers {
public:
    GameLayers() = delete;

    // Layers (0..31). Objects stay on Default unless listed here.
    static constexpr int Default = 0;
    // Walls the follow camera may see through (TransparentWall); its ray tests this layer only.
    static constexpr int Wall = 8;
    // Every collider of the car's body. Cone pass lines and the finish gate cast against it, so
    // nothing else may sit on this layer.
    static constexpr int Car = 9;

    static constexpr std::uint32_t Mask(int layer) { return std::uint32_t{1} << layer; }

    // Tags.
    class Tags {
    public:
        // The car: its root object (the one with the rigid body) and every object holding one of
        // its colliders.
        static constexpr std::string_view Player = "Player";
        // Ground beside the road (grass, pavement); a cone whose head touches it has fallen over.
        static constexpr std::string_view Land = "Land";
        // The drivable road surface; same meaning for a falling cone as Land.
        static constexpr std::string_view Road = "Road";
    };
};

}  // namespace Zorvik::Core
