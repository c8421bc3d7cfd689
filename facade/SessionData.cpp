/*
 * Runs the game's server calls and turns each outcome into a record or std::nullopt. Most
 * operations wrap a service call in a lambda and hand it to Guarded, which sends it, passes a
 * failing status to ShowError and lets MayRepeat decide whether to send again. A 401 goes through
 * RefreshToken, where concurrent calls share one RunRefresh that gets a new token, installs it as
 * the current credential and logs in with it. The sign-in service, the platform and the latest
 * refresh live in function-local statics; a CallChain carries the state of one call and its
 * repeats.
 */
#include "facade/SessionData.h"

#include <cmath>

#include "driving/scene/ErrorHandler.h"
#include "engine/identity/AuthError.h"
#include "engine/identity/BackendIdentity.h"
#include "facade/HttpStatusName.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "services/responsecode/ResponseCodeData.h"

namespace Zorvik {

using ::Service::LocalData::ServicePersistentLocalData;
using Services::ServiceResult;

namespace {

// The function-local static is created on first use, so it does not depend on the initialisation
// order of other files. Returning a reference lets SetAuthService and AuthService work on the same
// owning pointer, which is empty until one of them fills it.
std::shared_ptr<Engine::Identity::AuthService>& AuthSlot() {
    static std::shared_ptr<Engine::Identity::AuthService> service;
    return service;
}

std::shared_ptr<Engine::Identity::SignInPlatform>& PlatformSlot() {
    static std::shared_ptr<Engine::Identity::SignInPlatform> platform;
    return platform;
}

// One refresh at a time: concurrent 401s wait for the same one.
std::optional<Engine::Task<bool>>& RunningRefresh() {
    // Holds the last refresh even after it has finished: RefreshToken reads its result to learn
    // whether that refresh succeeded. Empty until the first refresh starts.
    static std::optional<Engine::Task<bool>> running;
    return running;
}

}  // namespace

int& SessionData::NetworkUnstable() {
    static int count = 0;
    return count;
}

CacheStatus<int, Services::Account::AccountInfo>& SessionData::accountInfo() {
    static CacheStatus<int, Services::Account::AccountInfo> cache;
    return cache;
}

// Passing null empties the slot, and the next AuthService() call builds the backend service again.
// Replacing a service gives up this slot's ownership, so a reference handed out earlier stays
// valid only while something else owns the old one.
void SessionData::SetAuthService(std::shared_ptr<Engine::Identity::AuthService> service) {
    AuthSlot() = std::move(service);
}

// Builds the backend service if none was set. The login address is read when the service is built,
// not on each call, so the connections must be settled before the first use.
Engine::Identity::AuthService& SessionData::AuthService() {
    if (!AuthSlot()) {
        AuthSlot() = std::make_shared<Engine::Identity::BackendAuthService>(
            Services::ServiceConnections::Current().LoginServiceUrl);
    }
    return *AuthSlot();
}

void SessionData::SetSignInPlatform(std::shared_ptr<Engine::Identity::SignInPlatform> platform) {
    PlatformSlot() = std::move(platform);
}

// Works like AuthService() with a slot of its own. FreshPlatformCode keeps the returned reference
// across several awaits, so the platform must stay owned until that coroutine ends.
Engine::Identity::SignInPlatform& SessionData::SignInPlatform() {
    if (!PlatformSlot()) {
        PlatformSlot() = std::make_shared<Engine::Identity::BackendSignInPlatform>(
            Services::ServiceConnections::Current().LoginServiceUrl);
    }
    return *PlatformSlot();
}

// ---------------------------------------------------------------------------------------------
// Error display

Engine::Task<SessionData::Answer> SessionData::Handle(std::string text) {
    Engine::Task<int> shown = ErrorHandler::Handle(std::move(text));
    // An answer that is there at once came without a popup: the player was not asked.
    const bool atOnce = shown.IsCompleted();
    // The completion test has to come before this await: afterwards the task is finished in both
    // cases, and an answer from a popup would look like an automatic one.
    const int value = co_await shown;
    co_return Answer{value, !atOnce};
}

// Turns a failed HTTP status into an answer for MayRepeat: a value above 0 asks for a repeat, 0 or
// less ends the call. The chain is taken by reference because the 401 branch records its refresh
// there; it lives in the awaiting caller's coroutine frame, so it outlasts this call.
Engine::Task<SessionData::Answer> SessionData::ShowError(int httpResult, bool refreshPerSec, CallChain& chain) {
    Engine::Log::Info("ShowError \n" + HttpStatusName(httpResult));
    if (httpResult == 410) {
        if (refreshPerSec) {
            ++NetworkUnstable();
            if (NetworkUnstable() <= 10) co_return Answer{1, false};
        }
        co_return co_await Handle("error_networkunstable");
    }
    if (httpResult == 401) {
        // One refresh per call chain: a second 401 after a refresh gives up.
        bool refreshed = false;
        if (!chain.refreshed) {
            // Set before the refresh is awaited and left set if it fails, so the chain gets one
            // attempt whatever its outcome.
            chain.refreshed = true;
            refreshed = co_await RefreshToken(chain.sentWithToken);
        }
        Engine::Log::Info(std::string("isSuccessRefreshToken : ") + (refreshed ? "True" : "False"));
        // Marked as not asked, so the repeat after a refresh counts towards the automatic limit
        // and waits its delay like the others.
        co_return Answer{refreshed ? 1 : 0, false};
    }
    // 404 shows "Network Error 404 : NotFound"; a status without a name repeats its digits, as in
    // "Network Error 599 : 599".
    co_return co_await Handle("Network Error " + std::to_string(httpResult) + " : " + HttpStatusName(httpResult));
}

Engine::Task<SessionData::Answer> SessionData::ShowError(std::string message) {
    // The marker may stand anywhere in the message. Such a failure gets no popup, and -1 would end
    // the call in MayRepeat.
    if (message.find("Null Response") != std::string::npos) co_return Answer{-1, false};
    co_return co_await Handle("Service Error\n" + message);
}

// Takes the application code from the body of a 200 reply; HTTP statuses go to the overload with
// three arguments. A code without a description is still shown, with an empty second line.
Engine::Task<SessionData::Answer> SessionData::ShowError(int errorCode) {
    const auto description = ResponseCode::ResponseCodeData::GetResponseMessageString(
        static_cast<ResponseCode::ApplicationResponseCode>(errorCode), ResponseCode::ResponseParameter::Description);
    const std::string text = description.value_or("");
    // 753 is shown as its description alone, without the "Service Error" line and the number.
    if (errorCode == 753) co_return co_await Handle(text);
    co_return co_await Handle("Service Error " + std::to_string(errorCode) + "\n" + text);
}

// The order of the checks matters: a refusal ends the call first, then the player's own choice
// overrides every bound, and only automatic answers reach the rules for posts and the repeat
// limit. A 401 passes the post rule because the server rejected the request for its credential, so
// sending it again does not risk doing it twice.
Engine::Task<bool> SessionData::MayRepeat(const Answer& answer, int status, CallChain& chain) {
    if (answer.value <= 0) co_return false;
    if (answer.askedPlayer) {
        chain.automaticRepeats = 0;  // the player chose: no bound
        co_return true;
    }
    // A post or spend whose answer was lost may have landed: only the player may send it again.
    if (chain.repeatOnlyWhenConfirmed && status != 401) co_return false;
    // Traced for a status that keeps being answered automatically: the counter goes 0, 1, 2 with a
    // repeat each time, and the fourth failure finds 3 and ends the call. That makes four sends in
    // all.
    if (chain.automaticRepeats >= kAutomaticRepeatLimit) {
        Engine::Log::Warning("Giving up after " + std::to_string(kAutomaticRepeatLimit) + " automatic repeats");
        co_return false;
    }
    // Computed before the counter goes up, so the first repeat uses the power 0 and waits 0.5 s.
    const double delay = kFirstAutomaticRepeatDelaySeconds * std::pow(2.0, chain.automaticRepeats);
    ++chain.automaticRepeats;
    co_await Engine::DelayRealtime(delay);
    co_return true;
}

// ---------------------------------------------------------------------------------------------
// Sign-in and refresh

Engine::Task<std::string> SessionData::LoginGooglePlay(std::string authCode) {
    Engine::Identity::AuthCredential credential = Engine::Identity::AuthCredential::PlayGames(std::move(authCode));
    // The sign-in must finish before the token is asked for, since the token belongs to the
    // signed-in user. A failure in either step passes to the awaiting caller: RunRefresh catches
    // it, AuthenticateAccount lets it through.
    co_await AuthService().SignInWithCredential(std::move(credential));
    co_return co_await AuthService().GetIdToken(true);
}

Engine::Task<std::string> SessionData::LoginGoogle(std::string idToken, std::string accessToken) {
    Engine::Identity::AuthCredential credential =
        Engine::Identity::AuthCredential::Google(std::move(idToken), std::move(accessToken));
    co_await AuthService().SignInWithCredential(std::move(credential));
    co_return co_await AuthService().GetIdToken(true);
}

Engine::Task<std::string> SessionData::LoginAnonymous() {
    co_await AuthService().SignInAnonymously();
    co_return co_await AuthService().GetIdToken(true);
}

// The meaning of token depends on the account kind: an ID token for Google, sent with an empty
// access token, and a server authorisation code for GooglePlay.
Engine::Task<std::string> SessionData::AuthenticateAccount(Services::Login::AccountType accountType,
                                                           std::string token) {
    switch (accountType) {
        case Services::Login::AccountType::Google:
            co_return co_await LoginGoogle(std::move(token), "");
        case Services::Login::AccountType::GooglePlay:
            co_return co_await LoginGooglePlay(std::move(token));
        default:
            co_return std::string();
    }
}

// UserId() is used here as the credential's token. An empty text stands for no credential, and
// RefreshToken relies on that to start a refresh.
std::string SessionData::CurrentToken() {
    const Services::Credential* current = Services::Credential::Current();
    return current ? current->UserId() : std::string();
}

// Example: requests A, B and C leave with token T1 and all get a 401. A starts the refresh, B
// arrives while it runs and waits for the same task, and C arrives after it has installed T2, sees
// that T2 differs from T1 and returns true at once. A request rejected with T2 itself starts a new
// refresh.
Engine::Task<bool> SessionData::RefreshToken(std::string staleToken) {
    const bool running = RunningRefresh() && !RunningRefresh()->IsCompleted();
    if (!running) {
        // Refreshed by another call since this request left: nothing to ask for.
        const std::string current = CurrentToken();
        // A changed token alone is not enough: RunRefresh installs the new one before its login,
        // so it stays current even when that login fails. Hence the last result must be true as
        // well. Reading it here is allowed because no refresh is running at this point.
        if (!current.empty() && current != staleToken && RunningRefresh() && RunningRefresh()->Result()) co_return true;
        RunningRefresh() = RunRefresh();
    }
    // A local copy of the task, so this caller keeps waiting for the refresh it joined even if the
    // slot is given a newer one meanwhile.
    Engine::Task<bool> shared = *RunningRefresh();
    co_return co_await Engine::Detail::PollTask(shared);
}

// An empty result is not an error: RunRefresh then falls back to the stored code. The account kind
// is checked first, so the platform is left alone for other kinds.
Engine::Task<std::string> SessionData::FreshPlatformCode() {
    auto kind = ServicePersistentLocalData::GetAccountType();
    if (!kind.Ok() || *kind != Services::Login::AccountType::GooglePlay) co_return std::string();
    Engine::Identity::SignInPlatform& platform = SignInPlatform();
    std::string code;
    try {
        bool authenticated = platform.IsAuthenticated();
        // Asks the platform to sign in just when it is not signed in yet; if that is declined,
        // code stays empty.
        if (!authenticated) authenticated = co_await platform.Authenticate();
        if (authenticated) code = co_await platform.RequestServerAuthCode();
    } catch (const std::exception& e) {
        // Swallowed on purpose: an exception passed on from here would reach RunRefresh's catch
        // and end the refresh before the stored code was tried.
        Engine::Log::Warning(std::string("The game platform gave no fresh sign-in code: ") + e.what());
    }
    co_return code;
}

// Gets a token, makes it the current credential and logs in with it. Started by RefreshToken,
// which keeps it to one at a time. A missing stored code, an exception while getting the token, an
// empty token or a failed login each give false, which ends the calls waiting for it.
Engine::Task<bool> SessionData::RunRefresh() {
    std::string token;
    try {
        // A server authorisation code is good for one exchange: ask the signed-in user's session
        // first. With nobody signed in in this process (a run started without the sign-in
        // screen), a game-platform account signs in again with a fresh code from the platform,
        // as the sign-in screen does at start; the stored code is the last resort.
        if (AuthService().CurrentUser()) {
            token = co_await AuthService().GetIdToken(true);
        } else {
            std::string code = co_await FreshPlatformCode();
            if (code.empty()) {
                auto stored = ServicePersistentLocalData::AuthToken();
                if (!stored.Ok()) co_return false;
                code = *stored;
            }
            token = co_await LoginGooglePlay(std::move(code));
        }
    } catch (const std::exception&) {
        Engine::Log::Warning("Token refresh failed: the authentication service refused");
        co_return false;
    }
    // Checked before the credential is replaced, so a refresh that yields nothing leaves the old
    // one in place.
    if (token.empty()) co_return false;
    // The name is optional: when it cannot be read, the credential gets an empty one and the
    // refresh goes on.
    auto storedName = ServicePersistentLocalData::GetUserName();
    (void)Services::Credential::New(token, storedName.Ok() ? *storedName : "");
    // The login is part of this refresh's chain: a 401 there does not refresh again.
    CallChain chain;
    // Without this, a 401 to the login would call RefreshToken, which could find this very refresh
    // running and wait for it without end.
    chain.refreshed = true;
    // Declared as an Op so that Guarded can deduce the response type; a bare lambda would not
    // allow that, which is why the operations below name the type.
    Op<Services::Login::LoginResponse> login = [token] {
        return Services::Login::LoginService::Instance().Login(token);
    };
    auto response = co_await Guarded(std::move(login), chain);
    // Guarded may have repeated the login or shown its error by now; an empty response means it
    // gave up.
    co_return response.has_value();
}

// ---------------------------------------------------------------------------------------------
// Operations

namespace {

// Shortens the return types below. It is an alias, so the definitions still match the header,
// which spells the type out.
template <class R>
using Result = Engine::Task<std::optional<R>>;

}  // namespace

// The pattern of the operations below: no coroutine of its own, just the task that Guarded
// returns. The lambda captures its arguments by value because it is called after this function has
// returned, and once more for each repeat.
Result<Services::Login::LoginResponse> SessionData::Login(std::string token) {
    return Guarded<Services::Login::LoginResponse>(
        [token] { return Services::Login::LoginService::Instance().Login(token); });
}

Result<Services::Profile::GetProfileResponse> SessionData::GetProfile() {
    return Guarded<Services::Profile::GetProfileResponse>(
        [] { return Services::Profile::ProfileService::Instance().GetProfile(); });
}

Result<Services::Profile::BaseResponse> SessionData::UpdateProfile(Services::Profile::UpdateProfileFormData form) {
    // The form is passed on as a copy and the captured one stays unchanged, so a repeat sends the
    // same data as the first attempt.
    return Guarded<Services::Profile::BaseResponse>(
        [form] { return Services::Profile::ProfileService::Instance().UpdateProfile(form); });
}

Result<Services::Profile::BaseResponse> SessionData::CheckProfile() {
    return Guarded<Services::Profile::BaseResponse>(
        [] { return Services::Profile::ProfileService::Instance().CheckProfile(); });
}

Result<Services::Profile::GetPlayTimeResponse> SessionData::GetPlayTime() {
    return Guarded<Services::Profile::GetPlayTimeResponse>(
        [] { return Services::Profile::ProfileService::Instance().GetPlayTime(); });
}

Result<Services::Profile::BaseResponse> SessionData::UpdatePlaytime(std::string totalPlaytime, std::string lastPlay) {
    return Guarded<Services::Profile::BaseResponse>([totalPlaytime, lastPlay] {
        return Services::Profile::ProfileService::Instance().UpdatePlaytime(totalPlaytime, lastPlay);
    });
}

Result<Services::LevelSelector::GetAllTracksResponse> SessionData::GetAllTracks() {
    return Guarded<Services::LevelSelector::GetAllTracksResponse>(
        [] { return Services::LevelSelector::LevelSelectorService::Instance().GetAllTracks(); });
}

Result<Services::Leaderboard::BaseResponse> SessionData::AddRecord(Services::Leaderboard::AddRecordFormData form) {
    // If the reply is lost, the record may already be stored, and an automatic repeat could add it
    // twice. With the flag set, a 500 is sent again after the player agrees in a popup, while a
    // 401 is still repeated once after a successful refresh.
    CallChain chain;
    chain.repeatOnlyWhenConfirmed = true;
    return Guarded<Services::Leaderboard::BaseResponse>(
        [form] { return Services::Leaderboard::LeaderboardService::Instance().AddRecord(form); }, chain);
}

Result<Services::Leaderboard::GetRecordOnTrackResponse> SessionData::GetRecordOnTrack(int trackId) {
    // The second argument is fixed at 0 here and in the other calls that pass it, so callers of
    // the facade cannot choose it.
    return Guarded<Services::Leaderboard::GetRecordOnTrackResponse>(
        [trackId] { return Services::Leaderboard::LeaderboardService::Instance().GetRecordOnTrack(trackId, 0); });
}

Result<Services::Leaderboard::GetAllUserRecordOnTrackResponse> SessionData::GetAllUserRecordOnTrack(int trackId) {
    return Guarded<Services::Leaderboard::GetAllUserRecordOnTrackResponse>([trackId] {
        return Services::Leaderboard::LeaderboardService::Instance().GetAllUserRecordOnTrack(trackId, 0);
    });
}

Result<Services::Leaderboard::GetFavoriteCarResponse> SessionData::GetFavoriteCar() {
    return Guarded<Services::Leaderboard::GetFavoriteCarResponse>(
        [] { return Services::Leaderboard::LeaderboardService::Instance().GetFavoriteCar(); });
}

Result<Services::History::GetHistoryPersonalResponse> SessionData::GetHistoryPersonal() {
    return Guarded<Services::History::GetHistoryPersonalResponse>(
        [] { return Services::History::HistoryService::Instance().GetHistoryPersonal(0); });
}

Result<Services::History::GetHistoryCompetitionResponse> SessionData::GetHistoryCompetition() {
    return Guarded<Services::History::GetHistoryCompetitionResponse>(
        [] { return Services::History::HistoryService::Instance().GetHistoryCompetition(0); });
}

Result<Services::Chance::GetChanceResponse> SessionData::GetChance() {
    return Guarded<Services::Chance::GetChanceResponse>(
        [] { return Services::Chance::ChanceService::Instance().GetChance(); });
}

Result<Services::Chance::BaseResponse> SessionData::IsEligible() {
    return Guarded<Services::Chance::BaseResponse>(
        [] { return Services::Chance::ChanceService::Instance().IsEligible(); });
}

Result<Services::Chance::BaseResponse> SessionData::UseChance() {
    // Using a chance is a spend, so it follows the same rule as AddRecord: a repeat without the
    // player's word could use up two.
    CallChain chain;
    chain.repeatOnlyWhenConfirmed = true;
    return Guarded<Services::Chance::BaseResponse>(
        [] { return Services::Chance::ChanceService::Instance().UseChance(); }, chain);
}

Result<Services::Competition::GetAllCompetitionsResponse> SessionData::GetAllCompetitions() {
    return Guarded<Services::Competition::GetAllCompetitionsResponse>(
        [] { return Services::Competition::CompetitionService::Instance().GetAllCompetitions(); });
}

Result<Services::Competition::GetCompetitionByIdResponse> SessionData::GetCompetitionById(int compId) {
    return Guarded<Services::Competition::GetCompetitionByIdResponse>(
        [compId] { return Services::Competition::CompetitionService::Instance().GetCompetitionById(compId); });
}

Result<Services::Competition::GetActiveCompetitionResponse> SessionData::GetActiveCompetition() {
    return Guarded<Services::Competition::GetActiveCompetitionResponse>(
        [] { return Services::Competition::CompetitionService::Instance().GetActiveCompetition(); });
}

// Told apart from the other AddRecord by the form's type alone; the two go to different services.
// The chain is copied into Guarded, so each call starts with a fresh refresh allowance and repeat
// count.
Result<Services::Competition::Leaderboard::BaseResponse> SessionData::AddRecord(
    Services::Competition::Leaderboard::AddRecordFormData form) {
    CallChain chain;
    chain.repeatOnlyWhenConfirmed = true;
    return Guarded<Services::Competition::Leaderboard::BaseResponse>(
        [form] { return Services::Competition::Leaderboard::CompLeaderboardService::Instance().AddRecord(form); },
        chain);
}

Result<Services::Competition::Leaderboard::GetAllRankByCompIdResponse> SessionData::GetAllRankByCompId(int compId) {
    return Guarded<Services::Competition::Leaderboard::GetAllRankByCompIdResponse>([compId] {
        return Services::Competition::Leaderboard::CompLeaderboardService::Instance().GetAllRankByCompId(compId, 0);
    });
}

Result<Services::Competition::Leaderboard::GetAllRankByTrackIdResponse> SessionData::GetAllRankByTrackId(int trackId) {
    return Guarded<Services::Competition::Leaderboard::GetAllRankByTrackIdResponse>([trackId] {
        return Services::Competition::Leaderboard::CompLeaderboardService::Instance().GetAllRankByTrackId(trackId, 0);
    });
}

Result<Services::Competition::LevelSelector::GetCompAllTracksResponse> SessionData::GetCompAllTracks() {
    return Guarded<Services::Competition::LevelSelector::GetCompAllTracksResponse>(
        [] { return Services::Competition::LevelSelector::CompLevelSelectorService::Instance().GetCompAllTracks(); });
}

Result<Services::Competition::LevelSelector::GetCompTrackResponse> SessionData::GetCompTrack(int trackId) {
    return Guarded<Services::Competition::LevelSelector::GetCompTrackResponse>([trackId] {
        return Services::Competition::LevelSelector::CompLevelSelectorService::Instance().GetCompTrack(trackId);
    });
}

Result<Services::Competition::TrackPeriod::GetTrackPeriodResponse> SessionData::GetTrackPeriod(int eventId) {
    return Guarded<Services::Competition::TrackPeriod::GetTrackPeriodResponse>([eventId] {
        return Services::Competition::TrackPeriod::TrackPeriodService::Instance().GetTrackPeriod(eventId);
    });
}

Result<Services::Competition::TrackPeriod::GetActiveTrackPeriodResponse> SessionData::GetActiveTrackPeriod() {
    return Guarded<Services::Competition::TrackPeriod::GetActiveTrackPeriodResponse>(
        [] { return Services::Competition::TrackPeriod::TrackPeriodService::Instance().GetActiveTrackPeriod(); });
}

// Does not use Guarded: the reply's response_code decides how a failure is shown, and there is no
// loop. After a 401 the credential is refreshed for later calls, but this request is not sent
// again.
Result<Services::Login::BindInfo> SessionData::BindFirebaseFcmToken(std::string token) {
    CallChain chain;
    // Noted before the send, because another call may replace the credential while this one waits;
    // RefreshToken needs the token that was rejected.
    chain.sentWithToken = CurrentToken();
    ServiceResult<Services::Login::BindInfo> result =
        co_await Services::Login::LoginService::Instance().SendFirebaseFcmToken(std::move(token));
    Engine::Log::Info("BindFirebaseFcmToken status " + std::to_string(result.status) +
                      (result.record ? " code " + std::to_string(result.record->response_code) : std::string()));
    if (result.status == 200) {
        if (!result.record) co_return std::nullopt;
        // Code 1 with an empty message is the one outcome that returns the record. Code 1 with a
        // message shows that message, and another code is shown through its own description.
        if (result.record->response_code == 1) {
            const std::string message = result.record->message.value_or("");
            if (message.empty()) co_return std::move(result.record);
            co_await ShowError(message);
            co_return std::nullopt;
        }
        co_await ShowError(result.record->response_code);
        co_return std::nullopt;
    }
    co_await ShowError(result.status, false, chain);
    co_return std::nullopt;  // never repeated
}

// The same loop as Guarded, but the failure text is read from message, where Guarded reads
// errorMessage. A change to the repeat rules in Guarded has to be made here too.
Result<Services::Login::GameCenterResponse> SessionData::GetTokenGameCenter(
    Services::Login::LoginService::GameCenterAuth gameCenterAuth) {
    CallChain chain;
    for (;;) {
        // Read again on each pass, since a refresh in the previous one may have changed the
        // credential.
        chain.sentWithToken = CurrentToken();
        // Passed without std::move, because the next pass needs the same data again.
        ServiceResult<Services::Login::GameCenterResponse> result =
            co_await Services::Login::LoginService::Instance().Login(gameCenterAuth);
        Engine::Log::Info(std::string("login apple ") +
                          (result.record ? "Zorvik.Services.Login.GameCenterResponse" : ""));
        if (result.status == 200) {
            if (!result.record) co_return std::nullopt;
            const std::string message = result.record->message.value_or("");
            if (message.empty()) co_return std::move(result.record);
            co_await ShowError(message);
            co_return std::nullopt;
        }
        // Both calls share the chain declared outside the loop, so the refresh mark and the repeat
        // count last from one attempt to the next.
        const Answer answer = co_await ShowError(result.status, false, chain);
        if (!co_await MayRepeat(answer, result.status, chain)) co_return std::nullopt;
    }
}

}  // namespace Zorvik
