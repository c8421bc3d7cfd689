/*
 * Gathers the lobby's resources into one registry, after which they are found by path alone; the
 * paths are the contract with the code that loads them.
 */
#include "content/screens/lobby/LobbyTemplates.h"

#include <memory>

#include "content/screens/lobby/LobbyBackgrounds.h"
#include "content/screens/lobby/StageOverviewModels.h"
#include "content/screens/lobby/StageOverviewTemplate.h"
#include "content/screens/lobby/StageRequirementPopupTemplate.h"
#include "content/screens/lobby/StageSelectTemplate.h"
#include "engine/core/ResourceRegistry.h"

namespace Zorvik::Content {

void LobbyTemplates::Register(Engine::ResourceRegistry& resources) {
    resources.Register<Engine::ObjectTemplate>("menu/stageselect/stageselectCanvas",
                                               std::make_shared<Engine::ObjectTemplate>(StageSelectTemplate::Make()));
    // Make only pairs a name with a build function here. The overview's objects, its 3D stage
    // included, come into being when the template is instantiated, not during registration.
    resources.Register<Engine::ObjectTemplate>("menu/stageoverview/stageoverviewCanvas",
                                               std::make_shared<Engine::ObjectTemplate>(StageOverviewTemplate::Make()));
    resources.Register<Engine::ObjectTemplate>(
        "menu/stagerequirementPopup", std::make_shared<Engine::ObjectTemplate>(StageRequirementPopupTemplate::Make()));
    LobbyBackgrounds::Register(resources);
    StageOverviewModels::Register(resources);
}

}  // namespace Zorvik::Content
