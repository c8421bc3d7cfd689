// The finish line of the log: final and raw time, the stage's required time, and whether the
// run completed the stage (strictly below the required time, as the run controller decides).
#include <gtest/gtest.h>

#include <string>

#include "app/RunReport.h"
#include "engine/text/TimeSpan.h"

namespace {

using Engine::TimeSpan;
using Zorvik::App::RunReport;

TEST(RunReport, TheFinishLineSaysTheRequiredTimeAndWhetherTheRunCompletedIt) {
    struct Case {
        double final;
        int required;
        const char* line;
    };
    const Case cases[] = {
        {31.42, 40, "Finish: final 00:31.420, raw 00:26.420, required 00:40.000, completed"},
        {40.0, 40, "Finish: final 00:40.000, raw 00:26.420, required 00:40.000, not completed"},
        {39.999, 40, "Finish: final 00:39.999, raw 00:26.420, required 00:40.000, completed"},
        {75.5, 70, "Finish: final 01:15.500, raw 00:26.420, required 01:10.000, not completed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunReport::Line(TimeSpan::FromSeconds(c.final), TimeSpan::FromSeconds(26.42), c.required), c.line);
    }
}

}  // namespace
