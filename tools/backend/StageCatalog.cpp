/*
 * Builds the list of stages from a folder and answers lookups on it. Load takes the id from each
 * file's name, reads the JSON inside, skips bad files with a warning and sorts the result by id.
 * The track lists filter that sorted list and so keep its order, while Find searches it linearly
 * and also serves Load as its duplicate check. IsStageId decides which file names count at all.
 */
#include "tools/backend/StageCatalog.h"

#include "tools/backend/RecordRule.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Zorvik::Backend {

namespace {
constexpr int kFirstCompetitionStage = 901;
constexpr int kLastCompetitionStage = 907;
constexpr int kLastCity = 6;
constexpr int kExtraStage = 1001;
constexpr std::array<std::string_view, 3> kDifficultyWords = {" Easy", " Medium", " Hard"};

std::optional<int> StageIdFromName(const std::string& stem) {
    // "STG" and one to four digits, which also keeps the id far from overflowing an int.
    if (stem.size() < 4 || stem.size() > 7 || stem.compare(0, 3, "STG") != 0) return std::nullopt;
    int id = 0;
    for (std::size_t i = 3; i < stem.size(); ++i) {
        if (stem[i] < '0' || stem[i] > '9') return std::nullopt;
        id = id * 10 + (stem[i] - '0');
    }
    if (!StageCatalog::IsStageId(id)) return std::nullopt;
    return id;
}

std::string CityOf(const std::string& name) {
    for (auto word : kDifficultyWords) {
        // The name must be longer than the word, so a name that is nothing but " Easy" stays whole
        // and the city never becomes empty through the cut. "Harbour Hard" gives "Harbour"; a name
        // without such an ending is returned unchanged.
        if (name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0) {
            return name.substr(0, name.size() - word.size());
        }
    }
    return name;
}

// A missing member or one of another type counts as 0; a fraction is cut off.
int IntMember(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_number() ? it->get<int>() : 0;
}

std::string TextMember(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

StageCatalog StageCatalog::Load(const std::filesystem::path& folder, std::vector<std::string>& warnings) {
    StageCatalog catalog;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        warnings.push_back("stage folder not found: " + folder.string());
        return catalog;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        const auto id = StageIdFromName(entry.path().stem().string());
        // Files with other names are passed over without a warning.
        if (!id) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        // With exceptions turned off, broken JSON comes back as a discarded value, so one bad file
        // doesn't end the whole load.
        const auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (!file || json.is_discarded() || !json.is_object()) {
            warnings.push_back("stage file skipped (not a JSON object): " + entry.path().filename().string());
            continue;
        }
        // Two files can give the same id, as the extension is ignored and leading zeros vanish:
        // "STG101" and "STG0101" both mean 101. The first one met is kept.
        if (catalog.Find(*id) != nullptr) {
            warnings.push_back("stage file skipped (stage given twice): " + entry.path().filename().string());
            continue;
        }
        Stage stage;
        stage.id = *id;
        stage.name = TextMember(json, "Name");
        stage.city = CityOf(stage.name);
        stage.location = TextMember(json, "Description");
        stage.difficulty = *id % 10;
        // Minute 2 and Second 30 give 150.
        stage.requiredSeconds = IntMember(json, "Minute") * 60 + IntMember(json, "Second");
        stage.leastRawMs = RecordRule::LeastRawMs(json);
        catalog.stages_.push_back(std::move(stage));
    }
    // A directory is listed in no particular order, so the order by id is made here.
    std::sort(catalog.stages_.begin(), catalog.stages_.end(),
              [](const Stage& a, const Stage& b) { return a.id < b.id; });
    return catalog;
}

std::vector<StageCatalog::Stage> StageCatalog::QuickTracks() const {
    std::vector<Stage> tracks;
    std::copy_if(stages_.begin(), stages_.end(), std::back_inserter(tracks),
                 [](const Stage& s) { return !IsCompetitionStage(s.id); });
    return tracks;
}

std::vector<StageCatalog::Stage> StageCatalog::CompetitionTracks() const {
    std::vector<Stage> tracks;
    std::copy_if(stages_.begin(), stages_.end(), std::back_inserter(tracks),
                 [](const Stage& s) { return IsCompetitionStage(s.id); });
    return tracks;
}

// The pointer leads into the catalog's own list and must not outlive it; null when no loaded stage
// has the id.
const StageCatalog::Stage* StageCatalog::Find(int id) const {
    auto it = std::find_if(stages_.begin(), stages_.end(), [id](const Stage& s) { return s.id == id; });
    return it == stages_.end() ? nullptr : &*it;
}

std::string StageCatalog::TrackName(int id) const {
    const Stage* stage = Find(id);
    // A stage whose file gave no usable name falls back to the id name too.
    if (stage != nullptr && !stage->name.empty()) return stage->name;
    return "STG" + std::to_string(id);
}

bool StageCatalog::IsStageId(int id) {
    // These ids don't fit the city pattern below (901 / 100 is 9, above the last city), so they
    // are accepted first.
    if (IsCompetitionStage(id) || id == kExtraStage) return true;
    const int city = id / 100;
    const int number = id % 100;
    // 203 splits into city 2 and number 3 and passes; 204 fails on its number and 701 on its city.
    // City 0 is allowed, so 1 to 3 pass as well.
    return id > 0 && city <= kLastCity && number >= 1 && number <= 3;
}

bool StageCatalog::IsCompetitionStage(int id) { return id >= kFirstCompetitionStage && id <= kLastCompetitionStage; }

}  // namespace Zorvik::Backend
