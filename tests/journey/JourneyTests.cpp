// A new player plays the whole game through its real scenes over the real local backend on a
// fresh database, with nothing but pointer presses, keys and the development pilot at the wheel;
// then closes the game, starts it again and finds everything as it was left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/journey/GameProcess.h"
#include "tests/journey/JourneyLegs.h"
#include "tests/services/BackendProcess.h"

namespace Zorvik::Journey {
namespace {

class Journey : public ::testing::Test {
protected:
    Journey() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        // The backend writes to a file: a thread reading its pipe would be running when a life
        // is forked, and could leave the child a lock that nobody releases.
        backendProcess = std::make_unique<Services::Testing::BackendProcess>(
            ZORVIK_BACKEND_EXE, folder / "backend.sqlite",
            std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage", 0, 0, folder / "backend.log");
        place = {folder / "data", backendProcess->Port(), backendProcess->GameCenterPort(), "sari"};
    }
    ~Journey() override {
        backendProcess.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // One life of the game: started, the legs played in order while none leaves the player stuck.
    template <class... Legs>
    std::string Life(Legs... legs) {
        return GameProcess::Live([&] {
            JourneyGame game(place);
            Trip trip{game, notes, backend, place};
            for (auto* leg : {legs...}) {
                if (::testing::Test::HasFatalFailure()) return;
                leg(trip);
            }
        });
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvik-journey-" + std::to_string(::getpid()));
    std::unique_ptr<Services::Testing::BackendProcess> backendProcess;
    JourneyPlace place;
    BackendRecords backend{folder / "backend.sqlite"};
    JourneyNotes notes{folder / "notes.txt"};
};

TEST_F(Journey, ANewPlayerPlaysTheWholeGameClosesItAndFindsEverythingOnTheNextStart) {
    ASSERT_TRUE(backendProcess->Running()) << backendProcess->FirstLine();

    ASSERT_EQ(Life(&SignInAsNewPlayer, &QuickRace, &CompetitionRace, &Garage, &Profile, &Settings), "")
        << "the first life of the game";
    EXPECT_EQ(backend.Value("SELECT COUNT(*) FROM players"), "1");

    ASSERT_EQ(Life(&ComeBack, &ProgressKept, &GarageKept, &ProfileKept, &SettingsKept, &DriveTheOpenedStage), "")
        << "the game started again";
    EXPECT_EQ(backend.Value("SELECT COUNT(*) FROM players"), "1") << "the same player came back";
}

}  // namespace
}  // namespace Zorvik::Journey
