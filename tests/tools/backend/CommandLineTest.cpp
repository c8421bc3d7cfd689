/*
 * Checks how the backend's argument list becomes options: pairs of option name and value over a
 * set of defaults, with the database path required. A good list gives a result whose options are
 * read through the arrow operator, so each test asserts success first. A bad list gives a failed
 * result rather than a default.
 */
#include "tools/backend/CommandLine.h"

#include <gtest/gtest.h>

namespace Zorvik::Backend {
namespace {

TEST(CommandLine, ReadsTheOptionsWithTheirDefaults) {
    const auto plain = CommandLine::Parse({"--db", "game.sqlite"});
    ASSERT_TRUE(plain.Ok()) << plain.ErrorMessage();
    EXPECT_EQ(plain->host, "127.0.0.1");
    EXPECT_EQ(plain->port, 5000);
    EXPECT_EQ(plain->gameCenterPort, 50000);
    EXPECT_EQ(plain->dailyChances, 3);
    EXPECT_EQ(plain->tokenLifetimeSeconds, 3600);
    EXPECT_TRUE(plain->stagesFolder.empty());

    // Port 0 is accepted as a value, not taken as missing.
    const auto full = CommandLine::Parse({"--host", "0.0.0.0", "--port", "0", "--gamecenter-port", "6000", "--db",
                                          "x.db", "--stages", "assets/data/Stage", "--daily-chances", "5",
                                          "--token-lifetime", "60", "--code-lifetime", "30"});
    ASSERT_TRUE(full.Ok()) << full.ErrorMessage();
    EXPECT_EQ(full->host, "0.0.0.0");
    EXPECT_EQ(full->port, 0);
    EXPECT_EQ(full->gameCenterPort, 6000);
    EXPECT_EQ(full->stagesFolder, "assets/data/Stage");
    EXPECT_EQ(full->dailyChances, 5);
    EXPECT_EQ(full->tokenLifetimeSeconds, 60);
    EXPECT_EQ(full->codeLifetimeSeconds, 30);
}

TEST(CommandLine, RefusesBadArguments) {
    // Each list breaks one rule: 65536 is one above the highest port, "5000x" starts with a number
    // but has text after it, a lifetime of 0 is too short, and an unknown option is refused even
    // with a value.
    const std::vector<std::vector<std::string>> cases = {
        {},        // no database
        {"--db"},  // value missing
        {"--db", "x.db", "--port", "65536"},
        {"--db", "x.db", "--port", "-1"},
        {"--db", "x.db", "--port", "5000x"},
        {"--db", "x.db", "--token-lifetime", "0"},
        {"--db", "x.db", "--daily-chances", "many"},
        {"--db", "x.db", "--verbose", "1"},
    };
    for (const auto& arguments : cases) {
        const auto parsed = CommandLine::Parse(arguments);
        EXPECT_FALSE(parsed.Ok()) << ::testing::PrintToString(arguments);
    }
}

}  // namespace
}  // namespace Zorvik::Backend
