// One life of the game process: the game runs in a child forked from the test program before
// any game code ran there, so every engine module, scene and process-wide singleton of the game
// starts from nothing and ends with the child. A second life on the same data folder is what a
// player sees when closing the game and starting it again. The child's failed checks print where
// they happen; its exit status tells the parent whether it passed.
#pragma once

#include <functional>
#include <string>

namespace Zorvik::Journey {

class GameProcess {
public:
    GameProcess() = delete;

    // Runs life in a child process and waits for it. Empty when the child ended with no failed
    // check; otherwise how it ended ("failed checks", "killed by signal 11", ...).
    static std::string Live(const std::function<void()>& life);
};

}  // namespace Zorvik::Journey
