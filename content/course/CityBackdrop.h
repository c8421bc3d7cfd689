// What stands beyond a course's walls, city by city: its own skyline (towers, tiled roofs, a port,
// a seafront...), the hills or the volcano behind it, its landmark towering over the horizon, and
// its sky and haze. None of it has a collider. While it is enabled the city's sky, haze and
// ambient light are the scene's; they go back to what they were when it goes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/RenderSettings.h"

namespace Zorvik::Content {

class CityBackdrop : public Engine::Behaviour {
public:
    static constexpr int kCityCount = 7;

    // The backdrop of city 0..6 (others clamp) under parent, laid out in world space around the
    // arena whatever the parent's pose.
    static CityBackdrop& Add(Engine::Transform& parent, int city);
    // The sky, haze and ambient light of a city.
    static Engine::RenderSettings Atmosphere(int city);

    int city = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RenderSettings saved_;
    bool applied_ = false;
};

}  // namespace Zorvik::Content
