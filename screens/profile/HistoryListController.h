// What the two race history tabs share: on every showing the rows are hidden and the server's
// list is loaded into a pool of rows that grows to the longest list shown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/menu/SubMenuController.h"
#include "screens/common/LoadingController.h"
#include "screens/profile/HistoryListItem.h"
#include "services/history/HistoryItem.h"

namespace Zorvik::Menu {

class HistoryListController : public Quillfen::Menu::SubMenuController {
public:
    static constexpr std::string_view kServerDateFormat = "yyyy-MM-dd HH:mm:ss";
    // One form on every machine, whatever its locale.
    static constexpr std::string_view kDateFormat = "dd/MM/yyyy HH:mm:ss";

    Engine::Ref<Engine::UI::GraphicRaycaster> raycaster;              // the list's hit-testing; off while loading
    std::shared_ptr<Engine::ObjectTemplate> historyListItemTemplate;  // makes one row
    Engine::Ref<Engine::GameObject> historyParent;                    // rows are made under it
    Engine::Ref<LoadingController> loadingController;                 // the busy overlay
    std::vector<Engine::Ref<HistoryListItem>> spawnedBlockHistories;  // row i of a list is entry i

    void HideHistoryData();
    // The date column of a server date: the fixed form, or the text as it came when unreadable.
    static std::string DateText(const std::optional<std::string>& raceDate);

protected:
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;
    // The controller's list from the server; none when the call failed.
    virtual Engine::Task<std::optional<std::vector<Services::History::HistoryItem>>> FetchHistory() = 0;
    Engine::Task<void> LoadHistory();

private:
    HistoryListItem* RowAt(std::size_t index);
    void SetLoading(bool loading);
};

}  // namespace Zorvik::Menu
