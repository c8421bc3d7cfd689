// The tag of the player's car body, as course parts compare it.
#pragma once

#include <string_view>

namespace Zorvik {

class TagsHolder {
public:
    TagsHolder() = delete;

    static constexpr std::string_view player = "Player";  // the car body and its colliders
};

}  // namespace Zorvik
