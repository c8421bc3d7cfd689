// Any status and body as the answer to every operation that only looks for its success word.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/services/ServiceFuzzing.h"
#include "services/chance/ChanceService.h"
#include "services/competition/leaderboard/CompLeaderboardService.h"
#include "services/leaderboard/LeaderboardService.h"
#include "services/profile/ProfileService.h"

using Zorvik::Fuzz::ServiceFuzzing;
using namespace Zorvik::Services;

namespace {

// One client per service, shared by all entries of that service; the profile client, for example,
// serves UpdateProfile, CheckProfile and UpdatePlaytime.
struct Clients {
    Chance::ChanceService chance{ServiceFuzzing::Base()};
    Leaderboard::LeaderboardService leaderboard{ServiceFuzzing::Base()};
    Competition::Leaderboard::CompLeaderboardService compBoard{ServiceFuzzing::Base()};
    Profile::ProfileService profile{ServiceFuzzing::Base()};
};

const std::vector<ServiceFuzzing::Operation>& Operations() {
    static Clients c;
    using F = ServiceFuzzing;
    using R = F::Reader;
    // The third field is the word that marks success for that operation, and it is not the same
    // throughout: "TRUE" for IsEligible, "PROFILE COMPLETE" for CheckProfile and "SUCCESS" for the
    // other five. A new entry needs the word its own service method looks for.
    static const std::vector<F::Operation> operations{
        {"IsEligible", R::SuccessWord, "TRUE", [] { return F::Summary(F::Await(c.chance.IsEligible())); }},
        {"UseChance", R::SuccessWord, "SUCCESS", [] { return F::Summary(F::Await(c.chance.UseChance())); }},
        {"AddRecord", R::SuccessWord, "SUCCESS",
         [] {
             // AddRecordFormData exists in two namespaces; this one takes seven values.
             return F::Summary(F::Await(c.leaderboard.AddRecord(
                 Leaderboard::AddRecordFormData(1, 101, "00:01:07.250", 182, 2, 5, "00:01:02.345"))));
         }},
        {"CompetitionAddRecord", R::SuccessWord, "SUCCESS",
         [] {
             // The competition form takes eight values, with an additional number in third place
             // before the time. Both the qualified name and "CompetitionAddRecord" keep this entry
             // apart from the plain AddRecord above.
             return F::Summary(F::Await(c.compBoard.AddRecord(
                 Competition::Leaderboard::AddRecordFormData(1, 901, 1, "00:01:07.250", 182, 2, 5, "00:01:02.345"))));
         }},
        {"UpdateProfile", R::SuccessWord, "SUCCESS",
         [] {
             return F::Summary(F::Await(c.profile.UpdateProfile(
                 Profile::UpdateProfileFormData("Rina", "rina", "rina@example.com", 25, "female", 1))));
         }},
        {"CheckProfile", R::SuccessWord, "PROFILE COMPLETE",
         [] { return F::Summary(F::Await(c.profile.CheckProfile())); }},
        {"UpdatePlaytime", R::SuccessWord, "SUCCESS",
         [] { return F::Summary(F::Await(c.profile.UpdatePlaytime("00:01:07.250", "2025-03-05 10:05:00"))); }},
    };
    return operations;
}

}  // namespace

// Returning 0 tells libFuzzer that the input was processed and may be kept in its corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ServiceFuzzing::Run(Operations(), data, size);
    return 0;
}
