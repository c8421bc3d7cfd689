// The quick-mode stage picker ("stageselect"): one button per stage, grouped by city on pages. A
// stage opens when the player's own server records satisfy the requirement of the stage before
// it: the server's track list gives the required times, the shared point table the medium and
// hard targets. Only stage 1 is open before the records arrive. Picking a stage stores it and
// opens the stage overview in quick mode.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/menu/MenuController.h"
#include "screens/common/LoadingController.h"
#include "screens/lobby/StageSelectButton.h"
#include "screens/lobby/StageSelectItem.h"
#include "services/leaderboard/RecordOnTrackItem.h"

namespace Zorvik::Menu {

class StageSelectController : public Quillfen::Menu::MenuController {
public:
    static constexpr std::string_view kPath = "stageselect";
    static constexpr int kFirstStage = 1;  // open before any record arrives

    // Scene settings.
    Engine::Ref<Engine::GameObject> levels;          // its children are the pages, theirs the stage buttons
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;  // the page scroll view (the scroller drives it)
    Engine::Ref<Engine::GameObject> leftButton;
    Engine::Ref<Engine::GameObject> rightButton;
    Engine::Ref<LoadingController> loadingController;
    Engine::Ref<Engine::UI::Text> cityText;  // the city of the page shown

    std::string Path() const override { return std::string(kPath); }

    void OnButtonPressed(const std::string& path);
    // Called by the page scroller when the page shown changes.
    void SetCityName(int page);

    // State, for the scene and tests.
    const std::vector<int>& StageSelectIds() const { return stageSelectIds; }
    const std::map<int, StageSelectButton>& StageSelectButtons() const { return stageSelectButtons; }
    const std::map<int, StageSelectItem>& StageSelectItems() const { return stageSelectItems; }
    bool IsCollectingTrackIds() const { return isCollectingTrackIds; }
    // Whether the button of the stage takes touches (false for a stage without a button).
    bool IsStageOpen(int stageId) const;

    // The rules, apart from the screen.
    // The stage after stageId: a city's hard stage leads to the next city's easy stage.
    static int NextStageId(int stageId);
    // The hint of a stage button by difficulty; none: hide the hint (603); the unchanged text
    // when the difficulty is unknown is the caller's (nullopt with keep = true).
    struct Hint {
        bool hide = false;  // hide the hint altogether
        bool keep = false;  // leave the hint as it is
        std::string text;   // otherwise the new text
    };
    static Hint HintFor(int stageId, int difficulty, const std::string& name, float reqTime);
    // The final time of a record in seconds ("mm:ss.fff" exactly), or none when it does not fit.
    static std::optional<float> RecordSeconds(std::string_view finalPoints);
    // The best time (s; 0 none) and best drift points over a player's records, in list order.
    struct Best {
        float time = 0.0f;
        int points = 0;
    };
    static Best BestOf(const std::vector<Services::Leaderboard::RecordOnTrackItem>& records);

protected:
    void Start() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;

private:
    void CollectButtons();
    Engine::Task<void> GetAllTracks();
    void SetAllStageButtons();
    Engine::Task<void> SetStageButton(int stageId);
    Engine::Task<bool> GetRecordOnTrack(int trackId);
    bool IsNextStageUnlocked(int stageId);
    bool CheckEasyDifficulty(int stageId, int nextStageId) const;
    bool CheckMediumDifficulty(int stageId, int nextStageId) const;
    bool CheckHardDifficulty(int stageId, int nextStageId) const;
    void SetButtonInput(int stageId, bool on);
    void ShowLoading();
    void HideLoading();

    bool buttonsCollected = false;                        // the buttons were gathered once
    std::vector<int> stageSelectIds;                      // in the order the buttons were found
    std::map<int, StageSelectButton> stageSelectButtons;  // by stage id
    std::map<int, StageSelectItem> stageSelectItems;      // by stage id, from the track list
    bool isCollectingTrackIds = false;                    // the track list is being fetched
    int currStageSelectIdx = 0;                           // position of the unlock walk in stageSelectIds
    int stageEnum = 0;                                    // first stage of the city page last named
};

}  // namespace Zorvik::Menu
