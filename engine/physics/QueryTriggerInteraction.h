// Whether a query (ray cast) reports trigger colliders.
#pragma once

namespace Engine {

enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace Engine
