/*
 * Keeps one shared list of track requirements, fetched on first need and answered from memory
 * afterwards. Each getter waits for InitializeDataAsync, then searches the list by id; the text
 * versions parse the id first. Clear empties the list, which makes the next getter fetch again.
 */
#include "screens/lobby/StageRequirementData.h"

#include <charconv>
#include <stdexcept>

#include "facade/SessionData.h"

namespace Zorvik::Menu {

namespace {

// Gives no value for "12a", an empty text or an overflow, so bad text is not mistaken for id 0.
std::optional<int> ParseId(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<StageRequirementData::StageData>& StageRequirementData::stageRequirementDatas() {
    static std::vector<StageData> cache;
    return cache;
}

void StageRequirementData::Clear() { stageRequirementDatas().clear(); }

// The pointer leads into the cached vector and ends with a Clear or refill, so it must not be kept
// across a wait.
const StageRequirementData::StageData* StageRequirementData::Find(int id) {
    for (const auto& stage : stageRequirementDatas()) {
        if (stage.Id == id) return &stage;
    }
    return nullptr;
}

Engine::Task<void> StageRequirementData::InitializeDataAsync() {
    // Being non-empty is what marks the cache as loaded; an empty track list is therefore
    // requested again on the next call.
    if (!stageRequirementDatas().empty()) co_return;
    std::vector<StageData> fresh;
    auto tracks = co_await SessionData::GetAllTracks();
    // The exception reaches whoever awaits a getter, which sets a failed fetch apart from an
    // unknown id. The cache is not touched yet at this point.
    if (!tracks || !tracks->trackItems) throw std::runtime_error("the track list could not be fetched");
    for (const auto& track : *tracks->trackItems) {
        fresh.push_back({track.id, track.city.value_or(""), track.time_unlocked_requirement.value_or(""),
                         track.location.value_or(""), track.difficulty_level});
    }
    stageRequirementDatas() = std::move(fresh);
}

Engine::Task<std::vector<StageRequirementData::StageData>> StageRequirementData::GetStageDatas() {
    co_await InitializeDataAsync();
    // Returns a copy, which a later Clear does not affect.
    co_return stageRequirementDatas();
}

Engine::Task<std::optional<std::string>> StageRequirementData::GetTimeRequirement(int id) {
    co_await InitializeDataAsync();
    const StageData* stage = Find(id);
    co_return stage ? std::optional<std::string>(stage->TimeRequirement) : std::nullopt;
}

// The id is taken by value because it is read after the wait, when a caller's string could be
// gone.
Engine::Task<std::optional<std::string>> StageRequirementData::GetTimeRequirement(std::string idStr) {
    co_await InitializeDataAsync();
    const auto id = ParseId(idStr);
    const StageData* stage = id ? Find(*id) : nullptr;
    co_return stage ? std::optional<std::string>(stage->TimeRequirement) : std::nullopt;
}

Engine::Task<int> StageRequirementData::GetDifficulty(int id) {
    co_await InitializeDataAsync();
    const StageData* stage = Find(id);
    // -1 stands for an id that is not in the list.
    co_return stage ? stage->Difficulty : -1;
}

Engine::Task<int> StageRequirementData::GetDifficulty(std::string idStr) {
    co_await InitializeDataAsync();
    const auto id = ParseId(idStr);
    const StageData* stage = id ? Find(*id) : nullptr;
    co_return stage ? stage->Difficulty : -1;
}

}  // namespace Zorvik::Menu
