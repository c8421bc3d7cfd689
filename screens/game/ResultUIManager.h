// The result screen ("result"): shows the run's final time, the best time, the drift points and
// the penalty; adds the raw time to the play time on the server and posts the run as a record to
// the personal or the competition leaderboard. Next leads to the post-result screen once the post
// is done, or once the bounded repeats have given up (the screen then says so).
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/text/TimeSpan.h"
#include "framework/menu/MenuController.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}
namespace Quillfen::Input {
class Button;
}

namespace Zorvik::Menu {

class PlayTimeController;

class ResultUIManager : public Quillfen::Menu::MenuController {
public:
    static constexpr const char* kPath = "result";
    static constexpr const char* kQuickHeader = "Hasil Zorvik";
    static constexpr const char* kCompetitionHeader = "Hasil Kompetisi";
    static constexpr const char* kPosting = "Mengirim hasil...";
    static constexpr const char* kNotPosted = "Hasil balapan tidak dapat dikirim ke server.";

    static ResultUIManager* Instance() { return instance.Get(); }

    Engine::Ref<PlayTimeController> playTimeController;
    Engine::Ref<Engine::UI::Text> headerText;
    Engine::Ref<Engine::UI::Text> trackNameTxt;
    Engine::Ref<Engine::UI::Text> yourTimeTxt;
    Engine::Ref<Engine::UI::Text> bestTimeTxt;
    Engine::Ref<Engine::UI::Text> totalDriftTimeTxt;
    Engine::Ref<Engine::UI::Text> penaltyTimeTxt;
    Engine::Ref<Quillfen::Input::Button> nextBtn;
    Engine::Ref<Engine::GameObject> newRecord;         // badge, shown by EnableNewRecord
    Engine::Ref<Engine::GameObject> postResultCanvas;  // not read
    Engine::Ref<Engine::UI::Text> statusTxt;           // what became of the post

    std::string Path() const override { return kPath; }

    void OnNextButtonPressed();
    // Play time first, then the record; next is enabled when both are done or given up.
    Engine::Task<void> RecordGameplayResult(Engine::TimeSpan finalTime, float driftPoints, float penaltySeconds,
                                            Engine::TimeSpan rawTime);
    Engine::Task<bool> AddPersonalLeaderboard(std::string finalTimeSpan, float totalDriftTime, float totalPenaltyTime,
                                              std::string timeSystemSpan);
    Engine::Task<bool> AddCompetitionLeaderboard(std::string finalTimeSpan, float totalDriftTime,
                                                 float totalPenaltyTime, std::string timeSystemSpan);
    void EnableNewRecord();
    void DisableNewRecord();

    // The last run's outcome on the server, for tools and tests.
    enum class PostState { Idle, Posting, Posted, NotPosted };
    PostState State() const { return state; }

protected:
    void OnAwake() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;
    void OnDestroy() override;

private:
    void SetNextEnabled(bool on);
    void SetStatus(const std::string& text);

    PostState state = PostState::Idle;
    int showing = 0;  // counts the showings, so a stale post cannot touch a newer one

    inline static Engine::Ref<ResultUIManager> instance;
};

}  // namespace Zorvik::Menu
