// A run of the driving scene seen from the seat: the heads-up display, the start lights coming
// on before the car may move, and the result screen's figures once the pilot crossed the finish.
#pragma once

#include <string>

#include "tests/journey/JourneyGame.h"

namespace Zorvik::Journey {

// The result screen as the player reads it.
struct ResultSeen {
    std::string stage;     // the track name
    std::string yourTime;  // "mm:ss:fff"
    std::string bestTime;  // "mm:ss:fff", or the note that there is none yet
    std::string points;    // drift points
    std::string penalty;   // "m:ss"
    std::string status;    // what became of the post
};

class RunWatch {
public:
    // Puts the development pilot at the wheel for this life of the game (it keeps driving every
    // run, as behind the executable's --drive).
    static void SeatPilot(JourneyGame& game);

    // Waits for the driving scene's HUD on the stage, watches the start lights and the clock,
    // and the pilot's run to the result screen; its figures once its next button opens.
    static ResultSeen DriveToTheResult(JourneyGame& game, const std::string& stage);

    // The digits of a time text ("00:31:420" and "00:31.420" read the same).
    static std::string Digits(const std::string& time);
};

}  // namespace Zorvik::Journey
