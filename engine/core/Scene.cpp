/*
 * Defines the destructor where GameObject is complete, as deleting the owned roots requires.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::~Scene() = default;

}  // namespace Engine
