// One stage that the server's track list knows, with the player's best record on it.
#pragma once

#include <string>

namespace Zorvik::Menu {

struct StageSelectItem {
    int id = 0;              // left at 0: the items are keyed by stage id
    std::string name;        // the city, a space and the difficulty name ("Bandung Easy")
    std::string city;        // the track's city
    float reqTime = 0.0f;    // required time (s)
    float bestTime = 0.0f;   // the player's best final time (s); 0: none
    float bestPoint = 0.0f;  // the player's best drift points; 0: none
};

}  // namespace Zorvik::Menu
