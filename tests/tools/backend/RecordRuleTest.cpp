// Records the game cannot have driven are refused over HTTP with a message naming the fault, and
// nothing of them is stored; runs the game can produce, on the game's own stages, are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestBackend.h"
#include "rules/RunRecordRule.h"
#include "tools/backend/StageCatalog.h"

namespace Zorvik::Backend::Test {
namespace {

using Parts = httplib::MultipartFormDataItems;

const std::filesystem::path kGameStages = std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage";

// A backend over the game's real stage files, with the competition that covers the present.
class RecordRuleTest : public ::testing::Test {
protected:
    RecordRuleTest()
        : backend(false, [](BackendOptions& options) { options.stagesFolder = kGameStages.string(); }),
          token(backend.SignInAndRegister("rina")),
          compId(backend.Get("/event/getActiveCompetition", token).json.value("id", 0)) {}

    Parts Competition(Parts form) const {
        form.push_back({"comp_id", std::to_string(compId), "", ""});
        return form;
    }
    std::size_t Stored() const {
        return backend.Get("/history/getHistoryPersonal?offset=0", token).json.size() +
               backend.Get("/history/getHistoryComp?offset=0", token).json.size();
    }

    TestBackend backend;
    std::string token;
    int compId = 0;
};

TEST_F(RecordRuleTest, ForgedRecordsAreRefusedWithTheirFaultAndNothingIsStored) {
    struct Case {
        const char* what;
        const char* path;
        Parts form;
        const char* field;  // named in the refusal
    };
    // Honest: 40 s driven, two hits, 220 drift points (0.55 s): final 49.450 s.
    const Case cases[] = {
        {"final a second better than the sum", "/race/addRecord",
         RaceForm("101", "00:00:40.000", "220", "0", "10", "00:00:48.450"), "final_points"},
        {"final better than the raw time with no bonus", "/race/addRecord",
         RaceForm("101", "00:00:40.000", "0", "0", "0", "00:00:39.500"), "final_points"},
        {"final worse than raw plus penalty", "/race/addRecord",
         RaceForm("101", "00:00:40.000", "220", "0", "10", "00:00:51.000"), "final_points"},
        {"penalty not whole hits", "/race/addRecord", RaceForm("101", "00:00:40.000", "0", "0", "7", "00:00:47.000"),
         "penalty"},
        {"penalty beyond any run", "/race/addRecord",
         RaceForm("101", "00:00:40.000", "0", "0", "2147483645", "00:00:40.000"), "penalty"},
        {"raw faster than the course at top speed", "/race/addRecord", RunForm("101", "00:00:01.000", 0, 0, 0), "time"},
        {"raw of a day and more", "/race/addRecord", RaceForm("101", "1.00:00:00.000", "0", "0", "0", "1.00:00:00.000"),
         "time"},
        {"drift points beyond the raw time", "/race/addRecord",
         RaceForm("101", "00:00:40.000", "100000", "0", "0", "00:00:40.000"), "zorvik_points"},
        {"competition final that does not add up", "/competition/addRecord",
         Competition(RaceForm("901", "00:01:10.000", "0", "1", "5", "00:01:10.000")), "final_points"},
        {"competition raw faster than its course", "/competition/addRecord",
         Competition(RunForm("901", "00:00:02.000", 0, 1, 0)), "time"},
    };
    for (const auto& c : cases) {
        const Reply reply = backend.PostMultipart(c.path, c.form, token);
        EXPECT_EQ(reply.status, 422) << c.what << ": " << reply.body;
        const std::string message = reply.json.value("errorMessage", "");
        EXPECT_EQ(message.rfind("record refused: ", 0), 0u) << c.what << ": " << reply.body;
        EXPECT_NE(message.find(std::string("(") + c.field + ")"), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(reply.body.find("SUCCESS"), std::string::npos) << c.what;
    }
    EXPECT_EQ(Stored(), 0u);
    EXPECT_EQ(backend.Get("/race/getAllUserRecordOnTrack?track=101&offset=0", token).json, nlohmann::json::array());
    EXPECT_EQ(backend.Get("/competition/getAllRankByTrackId?track=901&offset=0", token).json, nlohmann::json::array());
}

TEST_F(RecordRuleTest, RunsTheGameCanProduceAreKept) {
    const Parts accepted[] = {
        RaceForm("101", "00:00:40.000", "220", "0", "10", "00:00:49.450"),  // the sum to the millisecond
        RaceForm("101", "00:00:40.000", "220", "0", "10", "00:00:49.449"),  // both texts cut to ms
        // A bonus the clock did not take (paid while it stood, or cut at zero): up to none of it.
        RaceForm("101", "00:00:40.000", "220", "0", "10", "00:00:50.000"),
        RaceForm("1001", "00:03:00.000", "55", "2", "0", "00:02:59.863"),
        Competition(RaceForm("901", "00:01:10.000", "110", "1", "5", "00:01:14.725")),
    };
    for (const auto& form : accepted) {
        const bool competition = form.back().name == "comp_id";
        const Reply reply =
            backend.PostMultipart(competition ? "/competition/addRecord" : "/race/addRecord", form, token);
        EXPECT_EQ(reply.status, 200) << reply.body;
    }
    EXPECT_EQ(Stored(), 5u);
}

TEST(RecordRuleCourse, EveryGameStageHasACourseBoundWellBelowItsTarget) {
    std::vector<std::string> warnings;
    const auto catalog = StageCatalog::Load(kGameStages, warnings);
    EXPECT_TRUE(warnings.empty());
    std::size_t stages = 0;
    for (const auto& list : {catalog.QuickTracks(), catalog.CompetitionTracks()}) {
        for (const auto& stage : list) {
            ++stages;
            // At least a couple of seconds of driving, and far under the time that completes it.
            EXPECT_GT(stage.leastRawMs, 2000) << stage.id;
            if (stage.requiredSeconds > 0) {
                EXPECT_LT(stage.leastRawMs, stage.requiredSeconds * 1000 / 4) << stage.id;
            }
        }
    }
    EXPECT_EQ(stages, 29u);
}

}  // namespace
}  // namespace Zorvik::Backend::Test
