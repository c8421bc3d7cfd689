/*
 * Serves stage definitions and skid marks from one shared cache of parsed JSON. A getter asks
 * Member, which turns the parameter into its key and goes through Get to GetStageData, and that
 * calls LoadStageData only on a cache miss; JsonValue then converts the node. Skid marks follow
 * their own path, from LoadAllContains through GetStageSkidMark to GetSkidMarkData. CheckStageData
 * stays outside the cache, and ClearData ends the life of the cached nodes that references point
 * to.
 */
#include "localdata/stage/StageData.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::Stage {
namespace {

// Parsed texts by key: stage id names for definitions, SkidMarkId + name + 1-based index for
// skid marks. Node-based, so references handed out stay valid as it grows.
std::unordered_map<std::string, nlohmann::ordered_json>& Cache() {
    static std::unordered_map<std::string, nlohmann::ordered_json> cachedData;
    return cachedData;
}

nlohmann::ordered_json ParseText(std::string_view name, const std::string& text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which is swapped
    // for null here so that callers see a plain missing node.
    auto node = nlohmann::ordered_json::parse(text, nullptr, false);
    if (node.is_discarded()) {
        Engine::Log::Error("Stage data " + std::string(name) + " is not valid JSON");
        return nullptr;
    }
    return node;
}

const nlohmann::ordered_json& Member(StageId id, StageParameter parameter) {
    return StageData::Get(id, StageParameterUtil::AsString(parameter));
}

}  // namespace

const nlohmann::ordered_json& StageData::GetStageData(StageId id) {
    const std::string& name = StageIdUtil::AsString(id);
    // A cached null counts as a hit too, so a stage without a definition is looked up in the
    // resources once rather than on each read.
    auto it = Cache().find(name);
    if (it != Cache().end()) return it->second;
    return LoadStageData(id);
}

const nlohmann::ordered_json& StageData::LoadStageData(StageId id) {
    const std::string& name = StageIdUtil::AsString(id);
    auto asset = Engine::Runtime::Current().Resources().Load<Engine::TextAsset>(stagePath, name);
    nlohmann::ordered_json node = asset ? ParseText(name, asset->text) : nlohmann::ordered_json(nullptr);
    // Loading again replaces the node in place: a reference to the definition then shows the new
    // content, but references to its members no longer hold.
    return Cache().insert_or_assign(name, std::move(node)).first->second;
}

Engine::Status StageData::CheckStageData(StageId id) {
    const std::string& name = StageIdUtil::AsString(id);
    // NONE has a value name of its own, so testing for an empty name would not catch it.
    if (id == StageId::NONE || name.empty()) return Engine::Error{"no stage is chosen"};
    const std::string where = std::string(stagePath) + "/" + name;
    auto asset = Engine::Runtime::Current().Resources().TryLoad<Engine::TextAsset>(where);
    if (!asset) {
        return Engine::Error{"stage " + name + " has no definition: " + where + " is not among the assets in " +
                             Engine::Paths::AssetsPath().string()};
    }
    const auto node = nlohmann::ordered_json::parse(asset->text, nullptr, false);
    // Tested before is_object, because a discarded value is not an object either and would get the
    // wrong message.
    if (node.is_discarded())
        return Engine::Error{"the definition of stage " + name + " (" + where + ") is not valid JSON"};
    if (!node.is_object())
        return Engine::Error{"the definition of stage " + name + " (" + where + ") is not a JSON object"};
    return {};
}

const nlohmann::ordered_json& StageData::Get(StageId id, std::string_view key) {
    const auto& node = JsonValue::Member(GetStageData(id), key);
    // A member present with the value null is logged as well, and the log repeats on each read.
    if (node.is_null()) Engine::Log::Error("JSON Key " + std::string(key) + " is not found.");
    return node;
}

int StageData::GetInt(StageId id, StageParameter parameter) { return JsonValue::AsInt(Member(id, parameter)); }

float StageData::GetFloat(StageId id, StageParameter parameter) { return JsonValue::AsFloat(Member(id, parameter)); }

bool StageData::GetBool(StageId id, StageParameter parameter) { return JsonValue::AsBool(Member(id, parameter)); }

std::string StageData::GetString(StageId id, StageParameter parameter) {
    return JsonValue::AsString(Member(id, parameter));
}

std::vector<Engine::Vector3> StageData::GetListVector3(StageId id, StageParameter parameter) {
    std::vector<Engine::Vector3> points;
    const auto& node = Member(id, parameter);
    if (!node.is_array()) return points;
    // An element that is not an object still adds a (0, 0, 0) point, so indexes match the array.
    for (const auto& element : node) points.push_back(JsonValue::AsVector3(element));
    return points;
}

std::vector<ConeData> StageData::GetConeData(StageId id, StageParameter parameter) {
    std::vector<ConeData> cones;
    const auto& node = Member(id, parameter);
    if (!node.is_array()) return cones;
    for (const auto& element : node) {
        // Missing parts are not logged at this level: a cone without "isclockwise" reads as false.
        cones.emplace_back(JsonValue::AsVector3(JsonValue::Member(element, "position")),
                           JsonValue::AsVector3(JsonValue::Member(element, "rotation")),
                           JsonValue::AsBool(JsonValue::Member(element, "isclockwise")));
    }
    return cones;
}

std::pair<Engine::Vector3, Engine::Vector3> StageData::GetPositionRotation(StageId id, StageParameter parameter) {
    const auto& node = Member(id, parameter);
    return {JsonValue::AsVector3(JsonValue::Member(node, "position")),
            JsonValue::AsVector3(JsonValue::Member(node, "rotation"))};
}

std::string StageData::SkidMarkId(StageId id) { return StageIdUtil::AsString(id) + "_skidMark_"; }

std::vector<std::pair<std::string, std::string>> StageData::LoadAllContains(std::string_view folder,
                                                                            std::string_view containName) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (auto& [name, asset] : Engine::Runtime::Current().Resources().LoadAll<Engine::TextAsset>(folder)) {
        // The name may stand anywhere in the text's name, not just at its start.
        if (asset && name.find(containName) != std::string::npos) texts.emplace_back(name, asset->text);
    }
    return texts;
}

std::vector<std::reference_wrapper<const nlohmann::ordered_json>> StageData::GetStageSkidMark(StageId id) {
    const std::string& name = StageIdUtil::AsString(id);
    std::vector<std::reference_wrapper<const nlohmann::ordered_json>> marks;
    const auto texts = LoadAllContains(skidmarkPath, name);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The second mark of STG101 gets the key "STG101_skidMark_STG1012". The number is the
        // place in load order, so cached marks match only while that order stays the same.
        const std::string key = SkidMarkId(id) + name + std::to_string(i + 1);
        auto it = Cache().find(key);
        // Looked up first so that ParseText runs, and logs bad JSON, only on a miss.
        if (it == Cache().end()) it = Cache().emplace(key, ParseText(texts[i].first, texts[i].second)).first;
        marks.emplace_back(it->second);
    }
    return marks;
}

std::vector<std::pair<std::string, std::vector<Engine::Vector3>>> StageData::GetSkidMarkData(StageId id) {
    std::vector<std::pair<std::string, std::vector<Engine::Vector3>>> data;
    const auto marks = GetStageSkidMark(id);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        std::vector<Engine::Vector3> points;
        const auto& positions = JsonValue::Member(marks[i].get(), "position");
        if (positions.is_array()) {
            for (const auto& point : positions) points.push_back(JsonValue::AsVector3(point));
        }
        // Added even without points, which keeps the names in step with the marks; they count from
        // 0, unlike the cache keys.
        data.emplace_back(std::to_string(i), std::move(points));
    }
    return data;
}

void StageData::ClearData() { Cache().clear(); }

}  // namespace Zorvik::Stage
