// Registers the lobby's templates and pictures: the stage select and stage overview menus, the
// popup "stagerequirement", the background pictures and the stage overview models.
#pragma once

namespace Engine {
class ResourceRegistry;
}

namespace Zorvik::Content {

class LobbyTemplates {
public:
    LobbyTemplates() = delete;

    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
