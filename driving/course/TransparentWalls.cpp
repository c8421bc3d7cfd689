/*
 * Takes a wall off the list by its address; a wall that is not listed changes nothing.
 */
#include "driving/course/TransparentWalls.h"

#include <algorithm>

namespace Zorvik::Core {

void TransparentWalls::Remove(const TransparentWall& wall) { std::erase(walls_, &wall); }

}  // namespace Zorvik::Core
