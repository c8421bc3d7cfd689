/*
 * Checks how stage files become a catalog and how the backend behaves when there are none. The
 * first test loads the folder that TestBackend writes, with good, broken and unrelated files, and
 * compares the result with what the backend reported at its own start. The second needs no files,
 * since it tests the id ranges alone. The last runs a whole backend without stages and goes
 * through its HTTP answers.
 */
#include "tools/backend/StageCatalog.h"

#include <gtest/gtest.h>

#include "TestBackend.h"

namespace Zorvik::Backend::Test {
namespace {

TEST(StageCatalog, ReadsStageFilesAndSkipsTheRest) {
    TestBackend backend;  // for its folder
    std::vector<std::string> warnings;
    const auto catalog = StageCatalog::Load(backend.Folder() / "Stage", warnings);
    std::vector<int> quick;
    for (const auto& stage : catalog.QuickTracks()) quick.push_back(stage.id);
    EXPECT_EQ(quick, (std::vector<int>{101, 102, 103}));
    ASSERT_EQ(catalog.CompetitionTracks().size(), 2u);
    const auto* hard = catalog.Find(103);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->city, "Lembah");
    // The file has no description, which leaves the location empty; its 2 minutes and 5 seconds
    // make 2 * 60 + 5 = 125.
    EXPECT_EQ(hard->location, "");
    EXPECT_EQ(hard->requiredSeconds, 125);
    EXPECT_EQ(catalog.TrackName(201), "STG201");  // its file is broken
    // Only the broken stage file is reported; notes.txt is passed over without a warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("STG201"), std::string::npos);
    EXPECT_EQ(backend.warnings, warnings);
}

TEST(StageCatalog, StageIdsAreTheGamesEnumeration) {
    // The ids are chosen at the edges of the ranges: 3 and 907 are accepted, their neighbours 4
    // and 908 are not.
    for (int id : {1, 3, 101, 603, 901, 907, 1001}) EXPECT_TRUE(StageCatalog::IsStageId(id)) << id;
    for (int id : {0, 4, 100, 104, 700, 900, 908, 1002, -101}) EXPECT_FALSE(StageCatalog::IsStageId(id)) << id;
}

TEST(StageCatalog, BackendRunsWithoutStages) {
    for (bool emptyFolder : {false, true}) {
        // The callback runs after the database path is filled in and before the server starts, so
        // the empty folder can be named after it and exists in time.
        TestBackend backend(false, [emptyFolder](BackendOptions& options) {
            if (!emptyFolder) return;
            options.stagesFolder = options.databasePath + ".stages";
            std::filesystem::create_directories(options.stagesFolder);
        });
        const std::string token = backend.SignInAndRegister("rina");
        EXPECT_EQ(backend.Get("/track/getAllTracks", token).json, nlohmann::json::array());
        EXPECT_EQ(backend.Get("/track/competition/getCompAllTracks", token).json, nlohmann::json::array());
        const int compId = backend.Get("/event/getActiveCompetition", token).json["id"];
        EXPECT_EQ(backend.Get("/event/period/getTrackPeriod?event=" + std::to_string(compId), token).json,
                  nlohmann::json::array());
        // Records name their track by its id name when no file describes it.
        ASSERT_EQ(
            backend
                .PostMultipart("/race/addRecord", RaceForm("101", "00:01:00.000", "1", "0", "0", "00:01:00.000"), token)
                .status,
            200);
        EXPECT_EQ(backend.Get("/race/getAllUserRecordOnTrack?track=101&offset=0", token).json[0]["track_name"],
                  "STG101");
    }
}

}  // namespace
}  // namespace Zorvik::Backend::Test
