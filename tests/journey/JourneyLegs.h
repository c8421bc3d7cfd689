// The legs of the journey, each played in a life of the game as a player plays it and checking
// what the screen shows on the way. A leg ends early on a failed check that leaves the player
// stuck; the next leg then does not start.
#pragma once

#include "tests/journey/BackendRecords.h"
#include "tests/journey/JourneyGame.h"
#include "tests/journey/JourneyNotes.h"

namespace Zorvik::Journey {

// Everything a leg works with.
struct Trip {
    JourneyGame& game;
    JourneyNotes& notes;
    const BackendRecords& backend;
    const JourneyPlace& place;
};

// A new player: the sign-in buttons, the terms notice and the full terms, the greeting, the
// lobby's home screen.
void SignInAsNewPlayer(Trip& trip);
// A returning player: signed in by the game itself, greeted, into the lobby.
void ComeBack(Trip& trip);

// The quick race: stage select, the first stage's empty leaderboard, a run by the pilot, the
// result posted, the post-result screen, a restart, the lobby from the pause menu, and the
// leaderboard listing the run under the player's name.
void QuickRace(Trip& trip);
// Back to the lobby's home screen with the back key.
void BackToHome(Trip& trip);
// The competition lobby with its chances, a run that spends one, its record posted.
void CompetitionRace(Trip& trip);

// The garage: another variant and another paint, stored at once.
void Garage(Trip& trip);
// The profile: the registration form, the overview with the play time and the favourite car,
// the two histories listing the runs.
void Profile(Trip& trip);
// The settings: the music off, another control scheme.
void Settings(Trip& trip);

// After the restart: what the last life left is still there.
void GarageKept(Trip& trip);
void ProfileKept(Trip& trip);
void SettingsKept(Trip& trip);
// The second stage opened by the first run, the first one's leaderboard under the registered name.
void ProgressKept(Trip& trip);
// The opened stage driven with the kept car and control scheme.
void DriveTheOpenedStage(Trip& trip);

}  // namespace Zorvik::Journey
