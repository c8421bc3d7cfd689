// Any status and body as the answer to every operation that walks a JSON array into its list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/services/ServiceFuzzing.h"
#include "services/competition/CompetitionService.h"
#include "services/competition/leaderboard/CompLeaderboardService.h"
#include "services/competition/levelselector/CompLevelSelectorService.h"
#include "services/competition/trackperiod/TrackPeriodService.h"
#include "services/history/HistoryService.h"
#include "services/leaderboard/LeaderboardService.h"
#include "services/levelselector/LevelSelectorService.h"

using Zorvik::Fuzz::ServiceFuzzing;
using namespace Zorvik::Services;

namespace {

// Holds the clients that the table below calls, all built with the same ServiceFuzzing::Base(). An
// operation of a further service needs its client added here before an entry can use it.
struct Clients {
    Competition::TrackPeriod::TrackPeriodService periods{ServiceFuzzing::Base()};
    Competition::CompetitionService competition{ServiceFuzzing::Base()};
    Competition::LevelSelector::CompLevelSelectorService compLevels{ServiceFuzzing::Base()};
    Competition::Leaderboard::CompLeaderboardService compBoard{ServiceFuzzing::Base()};
    History::HistoryService history{ServiceFuzzing::Base()};
    LevelSelector::LevelSelectorService levels{ServiceFuzzing::Base()};
    Leaderboard::LeaderboardService leaderboard{ServiceFuzzing::Base()};
};

// Builds the clients and the table on the first call and returns that same table afterwards, so
// all inputs share them. The reference stays valid between inputs because the vector is static.
const std::vector<ServiceFuzzing::Operation>& Operations() {
    // Static storage lets the captureless lambdas below use c; an ordinary local would not compile
    // there. Declared before the table, it is also constructed first and destroyed last.
    static Clients c;
    using F = ServiceFuzzing;
    using R = F::Reader;
    // The call inside a lambda is made when the entry is run, not when the table is built. The
    // lambdas see nothing of the fuzz data, so an input can vary the answer but never these call
    // arguments.
    static const std::vector<F::Operation> operations{
        {"GetTrackPeriod",
         R::List,
         {},
         [] {
             // The pointer to member tells ListSummary which field of the awaited response holds
             // the list. The names differ between responses, for example trackPeriodItems here and
             // competitionItems for GetAllCompetitions, so each entry passes its own.
             return F::ListSummary(F::Await(c.periods.GetTrackPeriod(1)),
                                   &Competition::TrackPeriod::GetTrackPeriodResponse::trackPeriodItems);
         }},
        {"GetActiveTrackPeriod",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.periods.GetActiveTrackPeriod()),
                                   &Competition::TrackPeriod::GetActiveTrackPeriodResponse::trackPeriodItems);
         }},
        {"GetAllCompetitions",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.competition.GetAllCompetitions()),
                                   &Competition::GetAllCompetitionsResponse::competitionItems);
         }},
        {"GetCompAllTracks",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.compLevels.GetCompAllTracks()),
                                   &Competition::LevelSelector::GetCompAllTracksResponse::competitionTrackItems);
         }},
        {"GetAllRankByCompId",
         R::List,
         {},
         [] {
             // This response and the one of GetAllRankByTrackId both name their list
             // userRecordOnCompetitionItems, yet they are separate types, so the two pointers are
             // not interchangeable.
             return F::ListSummary(F::Await(c.compBoard.GetAllRankByCompId(1, 0)),
                                   &Competition::Leaderboard::GetAllRankByCompIdResponse::userRecordOnCompetitionItems);
         }},
        {"GetAllRankByTrackId",
         R::List,
         {},
         [] {
             return F::ListSummary(
                 F::Await(c.compBoard.GetAllRankByTrackId(901, 0)),
                 &Competition::Leaderboard::GetAllRankByTrackIdResponse::userRecordOnCompetitionItems);
         }},
        {"GetHistoryPersonal",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.history.GetHistoryPersonal(0)),
                                   &History::GetHistoryPersonalResponse::historyItems);
         }},
        {"GetHistoryCompetition",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.history.GetHistoryCompetition(0)),
                                   &History::GetHistoryCompetitionResponse::historyItems);
         }},
        {"GetAllTracks",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.levels.GetAllTracks()), &LevelSelector::GetAllTracksResponse::trackItems);
         }},
        {"GetRecordOnTrack",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.leaderboard.GetRecordOnTrack(101, 0)),
                                   &Leaderboard::GetRecordOnTrackResponse::recordOnTrackItems);
         }},
        {"GetAllUserRecordOnTrack",
         R::List,
         {},
         [] {
             return F::ListSummary(F::Await(c.leaderboard.GetAllUserRecordOnTrack(101, 0)),
                                   &Leaderboard::GetAllUserRecordOnTrackResponse::userRecordOnTrackItems);
         }},
    };
    return operations;
}

}  // namespace

// C linkage keeps the name unmangled, which is how libFuzzer finds its entry point. It is called
// repeatedly in one process, and the first call also pays for building the clients and the table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ServiceFuzzing::Run(Operations(), data, size);
    return 0;
}
