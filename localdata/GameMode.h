// The two game modes that share the driving, stored under "GameModeNow".
#pragma once

namespace Zorvik {

enum class GameMode : int {
    Quick = 0,        // stages of the seven cities, opened one after the other
    Competition = 1,  // the tracks of the server's active competition, one chance per run
};

}  // namespace Zorvik
