// How the result screen repeats a server step that failed: a few tries, real seconds apart (time
// is frozen on the result screen), on top of the facade's own bounded repeats. Then it gives up.
#pragma once

namespace Zorvik::Menu {

struct ServerRepeats {
    static constexpr int tries = 3;              // tries of each step, the first included
    static constexpr double pauseSeconds = 2.0;  // between two tries (real s)
};

}  // namespace Zorvik::Menu
