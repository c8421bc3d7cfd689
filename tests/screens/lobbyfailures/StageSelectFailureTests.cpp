// Stage select when the server fails or its lists do not match the buttons: a scripted server
// answers by path and track, the real main-menu scene shows the error popup and the player
// closes it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "content/scenes/GameScenes.h"
#include "driving/scene/SceneList.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/menu/MenuManager.h"
#include "screens/lobby/StageSelectController.h"
#include "screens/popups/ErrorPopup.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"

namespace {

using Zorvik::Menu::StageSelectController;

// Answers "/track/getAllTracks" and "/race/getRecordOnTrack?track=N" from a script; a missing
// entry answers 500.
class Server {
public:
    // One server serves every test of the program: it starts on first use and stops at exit. Its
    // answers therefore outlive a test, and the fixture clears them at the start of each.
    static Server& Get() {
        static Server server;
        return server;
    }
    // The key is the path, followed by "?" and the bare track number if there is one. A second
    // call with the same key replaces the answer.
    void Set(const std::string& key, int status, std::string body) {
        std::lock_guard lock(mutex_);
        answers_[key] = {status, std::move(body)};
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        answers_.clear();
    }

private:
    Server() {
        // The pattern takes every GET, so unscripted paths also end in the 500 below. The handler
        // runs on the server's threads, hence the lock around the lookup.
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::string key = req.path;
            // A request for /race/getRecordOnTrack?track=2 becomes the key
            // "/race/getRecordOnTrack?2", without the parameter's name.
            if (req.has_param("track")) key += "?" + req.get_param_value("track");
            std::lock_guard lock(mutex_);
            auto it = answers_.find(key);
            res.status = it == answers_.end() ? 500 : it->second.first;
            res.set_content(it == answers_.end() ? "" : it->second.second, "application/json");
        });
        // Binding comes before the thread starts, so the port chosen by the system is known when
        // the connections are configured.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, so it needs a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Zorvik::Services::ServiceConnections::Configure({"127.0.0.1", port_, port_});
    }
    ~Server() {
        // Stopping first makes the listening call return; joining before that would wait forever,
        // and destroying a thread that is not joined ends the program.
        server_.stop();
        thread_.join();
    }
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Guards answers_, which the test thread writes and the server's threads read.
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> answers_;
};

// Builds one entry of the track list. The values go in unescaped, so they must not contain quotes
// or backslashes.
std::string Track(int id, int difficulty, const std::string& required) {
    return R"({"id":)" + std::to_string(id) + R"(,"city":"Jakarta","location":"Monas","difficulty_level":)" +
           std::to_string(difficulty) + R"(,"time_unlocked_requirement":")" + required + R"("})";
}
// Only the final time and the points vary; "time" stays at 30 s, so a test that expects 40 s from
// "00:40.000" shows that the final time is what counts.
std::string Record(const std::string& finalPoints, int points) {
    return R"({"rank":1,"track":"Jakarta","time":"00:00:30.000","penalty":0,"zorvik_points":)" +
           std::to_string(points) + R"(,"final_points":")" + finalPoints + R"("})";
}

class StageSelectFailures : public ::testing::Test {
protected:
    StageSelectFailures() : server(Server::Get()) {
        server.Clear();
        Engine::UI::UISystem::Current().SetScreenSize({1920.0f, 1080.0f});
        Zorvik::Content::GameScenes::Register(rt.Get());
        EXPECT_TRUE(Zorvik::Services::Credential::New("scripted-token", "rina").Ok());
    }
    // The credential is held outside the fixture, so it is cleared here to keep it from reaching
    // the next test.
    ~StageSelectFailures() override { Zorvik::Services::Credential::Clear(); }

    void Frame() {
        rt->Module<Engine::Net::HttpTransfers>().Pump(std::chrono::milliseconds(1));
        rt.Step(1.0f / 30.0f);
    }
    // The limit is real time and not frames, because the answers come from real threads whose
    // speed has no relation to the simulated clock. A condition that already holds returns without
    // running a frame.
    bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }
    // A frame runs between press and release, so the two are handled as separate events.
    void Tap(Engine::GameObject& object) {
        const Engine::UI::Rect r = Engine::UI::RectTransform::Of(object).ScreenRect();
        const Engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        auto& events = Engine::UI::EventSystem::Current();
        events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Down, at);
        Frame();
        events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Up, at);
        Frame();
    }
    // Returns without waiting for the track list, so a caller has to wait for the popup or the
    // items before checking stages.
    StageSelectController* Open() {
        rt->Scenes().LoadScene(Zorvik::SceneList::MainMenu);
        EXPECT_TRUE(Until([] { return Quillfen::Menu::MenuManager::Instance() != nullptr; }));
        for (int i = 0; i < 3; ++i) Frame();
        Quillfen::Menu::MenuManager::Show("stageselect");
        return Engine::FindObjectOfType<StageSelectController>(true);
    }
    // The error popup the facade showed, closed as a player would; false when none came.
    bool CloseError() {
        Zorvik::Menu::Login::ErrorPopup* popup = nullptr;
        if (!Until([&] {
                // The cast gives null for no popup and for one of another type, so the wait goes
                // on until an error popup is on top and shown.
                popup =
                    dynamic_cast<Zorvik::Menu::Login::ErrorPopup*>(Quillfen::Menu::MenuManager::Instance()->TopPopup());
                return popup != nullptr && popup->IsShown();
            }))
            return false;
        for (int i = 0; i < 20; ++i) Frame();  // its fade
        Tap(popup->closeButton->gameObject());
        return Until([] { return Quillfen::Menu::MenuManager::Instance()->PopupCount() == 0; });
    }
    // Tells that the work has ended, not that it succeeded: after a failed list it is true with no
    // items, so tests that expect a list also check the items.
    bool Settled(StageSelectController& screen) {
        return !screen.IsCollectingTrackIds() && !screen.loadingController->IsShown();
    }

    Server& server;
    // Declared last and so destroyed first; it already exists when the constructor's body sets the
    // screen size and registers the scenes.
    Engine::Testing::TestRuntime rt;
};

// Nothing is scripted at first, so the track list answers 500. Stage 1 must be open even then, as
// it depends on no record.
TEST_F(StageSelectFailures, AFailedTrackListHidesTheOverlayAndTheNextVisitAsksAgain) {
    StageSelectController* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(CloseError());
    ASSERT_TRUE(Until([&] { return Settled(*screen); }));
    EXPECT_TRUE(screen->StageSelectItems().empty());
    EXPECT_TRUE(screen->IsStageOpen(1));
    EXPECT_FALSE(screen->IsStageOpen(2));

    server.Set("/track/getAllTracks", 200, "[" + Track(1, 1, "00:00:45") + "," + Track(2, 2, "00:00:40") + "]");
    // 44 s is within the 45 s that track 1 requires, which opens stage 2.
    server.Set("/race/getRecordOnTrack?1", 200, "[" + Record("00:44.000", 0) + "]");
    server.Set("/race/getRecordOnTrack?2", 200, "[]");
    Quillfen::Menu::MenuManager::Back();
    // Thirty frames are one simulated second, enough for the menu to finish going back before it
    // is shown again.
    for (int i = 0; i < 30; ++i) Frame();
    Quillfen::Menu::MenuManager::Show("stageselect");
    ASSERT_TRUE(Until([&] { return !screen->StageSelectItems().empty() && Settled(*screen); }));
    EXPECT_TRUE(screen->IsStageOpen(2));
}

TEST_F(StageSelectFailures, ARecordReadThatFailsEndsTheWalkThere) {
    server.Set("/track/getAllTracks", 200,
               "[" + Track(1, 1, "00:00:45") + "," + Track(2, 2, "00:00:40") + "," + Track(3, 3, "00:00:50") + "," +
                   Track(101, 1, "00:00:45") + "]");
    server.Set("/race/getRecordOnTrack?1", 200, "[" + Record("00:40.000", 0) + "]");
    // Track 2's records answer 500.
    server.Set("/race/getRecordOnTrack?3", 200, "[" + Record("00:10.000", 9000) + "]");
    StageSelectController* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(CloseError());
    ASSERT_TRUE(Until([&] { return !screen->StageSelectItems().empty() && Settled(*screen); }));
    EXPECT_TRUE(screen->IsStageOpen(2));
    EXPECT_FALSE(screen->IsStageOpen(3));
    EXPECT_FALSE(screen->IsStageOpen(101));
}

TEST_F(StageSelectFailures, ATrackWithoutAButtonIsIgnoredAndAButtonWithoutATrackStaysClosed) {
    // No track 2 in the list, and a track 777 that no button shows; an unreadable time counts as
    // no record but the walk goes on.
    server.Set("/track/getAllTracks", 200,
               "[" + Track(777, 1, "00:00:45") + "," + Track(1, 1, "00:00:45") + "," + Track(3, 3, "00:00:50") + "]");
    // The unreadable time is dropped and the other record gives a best time of 40 s. That is under
    // the required 45 s, so stage 2 stays closed only because the list has no track 2.
    server.Set("/race/getRecordOnTrack?1", 200, "[" + Record("1:2:3", 500) + "," + Record("00:40.000", 0) + "]");
    StageSelectController* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Until([&] { return !screen->StageSelectItems().empty() && Settled(*screen); }));
    EXPECT_FALSE(screen->StageSelectItems().contains(777));
    EXPECT_FALSE(screen->StageSelectItems().contains(2));
    EXPECT_FLOAT_EQ(screen->StageSelectItems().at(1).bestTime, 40.0f);
    EXPECT_FALSE(screen->IsStageOpen(2));
    EXPECT_FALSE(screen->IsStageOpen(3));
    // Tracks 3 and 777 have no scripted records, so asking for either would answer 500 and bring
    // up the error popup; none is there.
    EXPECT_EQ(Quillfen::Menu::MenuManager::Instance()->PopupCount(), 0u);
}

}  // namespace
