// The server call facade: one awaitable operation per server operation, each a guarded call that
// shows failures through the scene's error handler, repeats on its answer and refreshes an
// expired credential. Sign-in with the authentication service. Keeps no data of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/identity/AuthService.h"
#include "engine/identity/SignInPlatform.h"
#include "facade/CacheStatus.h"
#include "services/ServiceResult.h"
#include "services/account/AccountInfo.h"
#include "services/chance/ChanceService.h"
#include "services/competition/CompetitionService.h"
#include "services/competition/leaderboard/CompLeaderboardService.h"
#include "services/competition/levelselector/CompLevelSelectorService.h"
#include "services/competition/trackperiod/TrackPeriodService.h"
#include "services/history/HistoryService.h"
#include "services/leaderboard/LeaderboardService.h"
#include "services/levelselector/LevelSelectorService.h"
#include "services/login/AccountType.h"
#include "services/login/LoginService.h"
#include "services/profile/ProfileService.h"

namespace Zorvik {

class SessionData {
public:
    template <class R>
    using Op = std::function<Engine::Task<Services::ServiceResult<R>>()>;

    // --- sign-in -------------------------------------------------------------------------
    // The ID token for the account kind, or the empty text for a kind without sign-in here.
    // Failures of the authentication service fail the task.
    static Engine::Task<std::string> AuthenticateAccount(Services::Login::AccountType accountType, std::string token);
    // The authentication service the facade signs in with (the app sets the local backend's).
    static void SetAuthService(std::shared_ptr<Engine::Identity::AuthService> service);
    static Engine::Identity::AuthService& AuthService();
    // The platform's game sign-in (the local backend's stand-in unless one is set): the login
    // screen signs in with it, and a refresh with nobody signed in asks it for a fresh code.
    static void SetSignInPlatform(std::shared_ptr<Engine::Identity::SignInPlatform> platform);
    static Engine::Identity::SignInPlatform& SignInPlatform();

    // --- guarded operations (none on failure) ------------------------------------------------
    static Engine::Task<std::optional<Services::Login::LoginResponse>> Login(std::string token);
    static Engine::Task<std::optional<Services::Profile::GetProfileResponse>> GetProfile();
    static Engine::Task<std::optional<Services::Profile::BaseResponse>> UpdateProfile(
        Services::Profile::UpdateProfileFormData updateProfileFormData);
    static Engine::Task<std::optional<Services::Profile::BaseResponse>> CheckProfile();
    static Engine::Task<std::optional<Services::Profile::GetPlayTimeResponse>> GetPlayTime();
    static Engine::Task<std::optional<Services::Profile::BaseResponse>> UpdatePlaytime(std::string totalPlaytime,
                                                                                       std::string lastPlay);
    static Engine::Task<std::optional<Services::LevelSelector::GetAllTracksResponse>> GetAllTracks();
    static Engine::Task<std::optional<Services::Leaderboard::BaseResponse>> AddRecord(
        Services::Leaderboard::AddRecordFormData addRecordFormData);
    static Engine::Task<std::optional<Services::Leaderboard::GetRecordOnTrackResponse>> GetRecordOnTrack(int trackId);
    static Engine::Task<std::optional<Services::Leaderboard::GetAllUserRecordOnTrackResponse>> GetAllUserRecordOnTrack(
        int trackId);
    static Engine::Task<std::optional<Services::Leaderboard::GetFavoriteCarResponse>> GetFavoriteCar();
    static Engine::Task<std::optional<Services::History::GetHistoryPersonalResponse>> GetHistoryPersonal();
    static Engine::Task<std::optional<Services::History::GetHistoryCompetitionResponse>> GetHistoryCompetition();
    static Engine::Task<std::optional<Services::Chance::GetChanceResponse>> GetChance();
    static Engine::Task<std::optional<Services::Chance::BaseResponse>> IsEligible();
    static Engine::Task<std::optional<Services::Chance::BaseResponse>> UseChance();
    static Engine::Task<std::optional<Services::Competition::GetAllCompetitionsResponse>> GetAllCompetitions();
    static Engine::Task<std::optional<Services::Competition::GetCompetitionByIdResponse>> GetCompetitionById(
        int compId);
    static Engine::Task<std::optional<Services::Competition::GetActiveCompetitionResponse>> GetActiveCompetition();
    static Engine::Task<std::optional<Services::Competition::Leaderboard::BaseResponse>> AddRecord(
        Services::Competition::Leaderboard::AddRecordFormData addRecordFormData);
    static Engine::Task<std::optional<Services::Competition::Leaderboard::GetAllRankByCompIdResponse>>
    GetAllRankByCompId(int compId);
    static Engine::Task<std::optional<Services::Competition::Leaderboard::GetAllRankByTrackIdResponse>>
    GetAllRankByTrackId(int trackId);
    static Engine::Task<std::optional<Services::Competition::LevelSelector::GetCompAllTracksResponse>>
    GetCompAllTracks();
    static Engine::Task<std::optional<Services::Competition::LevelSelector::GetCompTrackResponse>> GetCompTrack(
        int trackId);
    static Engine::Task<std::optional<Services::Competition::TrackPeriod::GetTrackPeriodResponse>> GetTrackPeriod(
        int eventId);
    static Engine::Task<std::optional<Services::Competition::TrackPeriod::GetActiveTrackPeriodResponse>>
    GetActiveTrackPeriod();

    // --- operations with their own handling --------------------------------------------------
    static Engine::Task<std::optional<Services::Login::BindInfo>> BindFirebaseFcmToken(std::string token);
    static Engine::Task<std::optional<Services::Login::GameCenterResponse>> GetTokenGameCenter(
        Services::Login::LoginService::GameCenterAuth gameCenterAuth);

    static int networkUnstableCount() { return NetworkUnstable(); }
    static void SetNetworkUnstableCount(int value) { NetworkUnstable() = value; }
    static void ResetNetworkUnstableCount() { NetworkUnstable() = 0; }

    // Repeats that happen without the player being asked stop after this many in a row, with a
    // pause of 0.5 s, 1 s, 2 s (real time) before each.
    static constexpr int kAutomaticRepeatLimit = 3;
    static constexpr double kFirstAutomaticRepeatDelaySeconds = 0.5;

    // One guarded call chain (shared by the call and its repeats).
    struct CallChain {
        bool refreshed = false;                // the credential was refreshed once already
        int automaticRepeats = 0;              // repeats in a row without the player's say
        bool repeatOnlyWhenConfirmed = false;  // posts and spends: a lost answer is repeated only when asked
        std::string sentWithToken;             // the credential the last attempt went out with
    };

    // The guarded call of every operation: exposed for the operations above and for tests.
    template <class R>
    static Engine::Task<std::optional<R>> Guarded(Op<R> op, CallChain chain = {});

private:
    // A handler answer and whether the player was asked for it (a popup was shown).
    struct Answer {
        int value = 0;
        bool askedPlayer = false;
    };

    static Engine::Task<Answer> ShowError(int httpResult, bool refreshPerSec, CallChain& chain);
    static Engine::Task<Answer> ShowError(std::string message);
    static Engine::Task<Answer> ShowError(int errorCode);  // an application response code
    static Engine::Task<Answer> Handle(std::string text);
    // staleToken: the credential the rejected request carried; when another call has replaced it
    // meanwhile, the repeat simply uses the new one.
    static Engine::Task<bool> RefreshToken(std::string staleToken);
    static std::string CurrentToken();
    // A new one-time code from the game platform for a stored game-platform account ("" for
    // another account kind or when the platform cannot sign in).
    static Engine::Task<std::string> FreshPlatformCode();
    static Engine::Task<bool> RunRefresh();
    static Engine::Task<std::string> LoginGooglePlay(std::string authCode);
    static Engine::Task<std::string> LoginGoogle(std::string idToken, std::string accessToken);
    static Engine::Task<std::string> LoginAnonymous();

    // Decides about a repeat after an answer; false ends the call.
    static Engine::Task<bool> MayRepeat(const Answer& answer, int status, CallChain& chain);

    static int& NetworkUnstable();
    static CacheStatus<int, Services::Account::AccountInfo>& accountInfo();
};

template <class R>
Engine::Task<std::optional<R>> SessionData::Guarded(Op<R> op, CallChain chain) {
    for (;;) {
        chain.sentWithToken = CurrentToken();
        Services::ServiceResult<R> result = co_await op();
        if (result.status == 200) {
            if (!result.record) co_return std::nullopt;
            const std::string message = result.record->errorMessage.value_or("");
            if (message.empty()) co_return std::move(result.record);
            co_await ShowError(message);
            co_return std::nullopt;  // a 200 failure is never repeated
        }
        const Answer answer = co_await ShowError(result.status, false, chain);
        if (!co_await MayRepeat(answer, result.status, chain)) co_return std::nullopt;
    }
}

}  // namespace Zorvik
