#include "screens/profile/HistoryListController.h"

#include "engine/core/Log.h"
#include "engine/text/DateTime.h"

namespace Zorvik::Menu {

std::string HistoryListController::DateText(const std::optional<std::string>& raceDate) {
    const std::string text = raceDate.value_or("");
    auto date = Engine::DateTime::ParseExact(text, kServerDateFormat);
    if (!date) date = Engine::DateTime::Parse(text);
    return date ? date->ToString(kDateFormat) : text;
}

void HistoryListController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    HideHistoryData();
    (void)LoadHistory();
}

void HistoryListController::HideHistoryData() {
    for (auto& row : spawnedBlockHistories) {
        if (HistoryListItem* item = row.Get()) item->gameObject().SetActive(false);
    }
}

void HistoryListController::SetLoading(bool loading) {
    if (LoadingController* overlay = loadingController.Get()) loading ? overlay->Show() : overlay->Hide();
    if (auto* hits = raycaster.Get()) hits->SetEnabled(!loading);
}

HistoryListItem* HistoryListController::RowAt(std::size_t index) {
    while (spawnedBlockHistories.size() <= index) {
        Engine::GameObject* parent = historyParent.Get();
        if (!historyListItemTemplate || !parent) return nullptr;
        Engine::GameObject& row = Engine::Instantiate(*historyListItemTemplate, &parent->transform());
        spawnedBlockHistories.emplace_back(row.GetComponent<HistoryListItem>());
    }
    return spawnedBlockHistories[index].Get();
}

Engine::Task<void> HistoryListController::LoadHistory() {
    Engine::Ref<HistoryListController> self(this);
    SetLoading(true);
    const auto items = co_await FetchHistory();
    if (!self) co_return;
    if (items) {
        for (std::size_t i = 0; i < items->size(); ++i) {
            HistoryListItem* row = RowAt(i);
            if (!row) {
                Engine::Log::Error("history: no row template");
                break;
            }
            const Services::History::HistoryItem& item = (*items)[i];
            row->gameObject().SetActive(true);
            row->Display(std::to_string(i + 1), DateText(item.race_date), item.track_name.value_or(""),
                         item.final_points.value_or(""), static_cast<int>(i));
        }
    }
    SetLoading(false);
}

}  // namespace Zorvik::Menu
