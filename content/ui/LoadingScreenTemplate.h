// The loading screen's template "Prefabs/LoadingManager": a canvas over everything with a dark
// screen, the percentage, a filling bar and a spinner.
#pragma once

#include "engine/core/ObjectTemplate.h"

namespace Engine {
class ResourceRegistry;
}

namespace Zorvik::Content {

class LoadingScreenTemplate {
public:
    LoadingScreenTemplate() = delete;

    static constexpr int sortingOrder = 1000;  // above every other canvas

    static Engine::ObjectTemplate Make();
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
