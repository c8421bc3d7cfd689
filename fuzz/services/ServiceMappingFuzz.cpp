// Any status and body as the answer to every operation that maps one JSON object onto its record
// (and to the operations that keep the answer raw).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/services/ServiceFuzzing.h"
#include "services/account/AccountService.h"
#include "services/chance/ChanceService.h"
#include "services/competition/CompetitionService.h"
#include "services/competition/levelselector/CompLevelSelectorService.h"
#include "services/leaderboard/LeaderboardService.h"
#include "services/login/LoginService.h"
#include "services/profile/ProfileService.h"

using Zorvik::Fuzz::ServiceFuzzing;
using namespace Zorvik::Services;

namespace {

// The login client serves entries of both reader kinds: its two Login calls are mapped, while
// Device and SendFirebaseFcmToken stay raw. The account client is used by raw entries alone.
struct Clients {
    Login::LoginService login{ServiceFuzzing::Base()};
    Competition::CompetitionService competition{ServiceFuzzing::Base()};
    Competition::LevelSelector::CompLevelSelectorService compLevels{ServiceFuzzing::Base()};
    Chance::ChanceService chance{ServiceFuzzing::Base()};
    Profile::ProfileService profile{ServiceFuzzing::Base()};
    Leaderboard::LeaderboardService leaderboard{ServiceFuzzing::Base()};
    Account::AccountService account{ServiceFuzzing::Base()};
};

// Clients and table are made once, on the first input, and live until the process exits. Whatever
// a client remembers from one answer is therefore still there for the next input.
const std::vector<ServiceFuzzing::Operation>& Operations() {
    static Clients c;
    using F = ServiceFuzzing;
    using R = F::Reader;
    // The reader kind must match how the service treats the answer: nine entries map it onto a
    // record and the last four keep it raw. Both kinds go through Summary, since no list field has
    // to be picked out as in the list target.
    static const std::vector<F::Operation> operations{
        {"Login", R::Mapping, {}, [] { return F::Summary(F::Await(c.login.Login("header.payload.signature"))); }},
        {"GameCenterLogin",
         R::Mapping,
         {},
         [] {
             // Calls the Login overload that takes the result of GameCenterAuth instead of a
             // single string. The entry has its own name because "Login" already labels the other
             // overload. The seven values are fixed, so two runs with the same answer pass the
             // same arguments.
             return F::Summary(F::Await(c.login.Login(Login::LoginService::GameCenterAuth(
                 "G:1", "game.bundle", "Rina", "https://example.invalid/key", "c2ln", "c2FsdA==", 1700000000))));
         }},
        {"GetCompetitionById",
         R::Mapping,
         {},
         [] { return F::Summary(F::Await(c.competition.GetCompetitionById(1))); }},
        {"GetActiveCompetition",
         R::Mapping,
         {},
         [] { return F::Summary(F::Await(c.competition.GetActiveCompetition())); }},
        {"GetCompTrack", R::Mapping, {}, [] { return F::Summary(F::Await(c.compLevels.GetCompTrack(901))); }},
        {"GetChance", R::Mapping, {}, [] { return F::Summary(F::Await(c.chance.GetChance())); }},
        {"GetProfile", R::Mapping, {}, [] { return F::Summary(F::Await(c.profile.GetProfile())); }},
        {"GetPlayTime", R::Mapping, {}, [] { return F::Summary(F::Await(c.profile.GetPlayTime())); }},
        {"GetFavoriteCar", R::Mapping, {}, [] { return F::Summary(F::Await(c.leaderboard.GetFavoriteCar())); }},
        {"Logout", R::Raw, {}, [] { return F::Summary(F::Await(c.account.Logout())); }},
        {"GetAccountInfo", R::Raw, {}, [] { return F::Summary(F::Await(c.account.GetAccountInfo(1))); }},
        {"Device", R::Raw, {}, [] { return F::Summary(F::Await(c.login.Device())); }},
        {"SendFirebaseFcmToken", R::Raw, {}, [] { return F::Summary(F::Await(c.login.SendFirebaseFcmToken("fcm"))); }},
    };
    return operations;
}

}  // namespace

// Each fuzz target defines this function, so each has to be linked as a program of its own. The
// input goes to Run whole; nothing is cut off or rejected here, not even an empty one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ServiceFuzzing::Run(Operations(), data, size);
    return 0;
}
