// Cached reader of the read-only stage definitions ("data/Stage", one JSON text per stage id name)
// and of the skid-mark point lists ("data/SkidMark") drawn on each course.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Vector3.h"
#include "localdata/stage/ConeData.h"
#include "localdata/stage/EnumNameTable.h"
#include "localdata/stage/JsonValue.h"
#include "localdata/stage/StageId.h"
#include "localdata/stage/StageParameter.h"
#include "localdata/stage/StageParameterUtil.h"

namespace Zorvik::Stage {

class StageData {
public:
    StageData() = delete;

    static constexpr std::string_view stagePath = "data/Stage";        // resource folder of definitions
    static constexpr std::string_view skidmarkPath = "data/SkidMark";  // resource folder of skid marks

    // The parsed definition, loaded on first use; the null node when the stage has none (or its
    // text is not JSON). References stay valid until ClearData.
    static const nlohmann::ordered_json& GetStageData(StageId id);
    // Loads the text named after the stage id from the resources, parses and caches it.
    static const nlohmann::ordered_json& LoadStageData(StageId id);
    // Whether the stage has a definition that can be driven: found, valid JSON, an object. The
    // error says which of the three failed and where the definition was looked for.
    static Engine::Status CheckStageData(StageId id);
    // The member key of the definition; a missing one logs "JSON Key <key> is not found." and
    // reads as the null node.
    static const nlohmann::ordered_json& Get(StageId id, std::string_view key);

    static int GetInt(StageId id, StageParameter parameter);
    static float GetFloat(StageId id, StageParameter parameter);
    static bool GetBool(StageId id, StageParameter parameter);
    static std::string GetString(StageId id, StageParameter parameter);
    // The member's text read as a value name or number of E; the default value when missing.
    template <class E>
    static E GetEnum(StageId id, StageParameter parameter) {
        const auto& node = Get(id, StageParameterUtil::AsString(parameter));
        if (node.is_null()) return E{};
        return EnumParse<E>::Parse(JsonValue::AsString(node)).value_or(E{});
    }
    // The member as point triples, in array order.
    static std::vector<Engine::Vector3> GetListVector3(StageId id, StageParameter parameter);
    // The member as cones, in the order they must be passed (used with ConesData).
    static std::vector<ConeData> GetConeData(StageId id, StageParameter parameter);
    // (position, Euler rotation in degrees) of a pose member (StartPosition, FinishPosition).
    static std::pair<Engine::Vector3, Engine::Vector3> GetPositionRotation(StageId id, StageParameter parameter);

    // The stage id name followed by "_skidMark_".
    static std::string SkidMarkId(StageId id);
    // The parsed skid-mark texts whose names contain the stage id name, in load order; each is
    // parsed once.
    static std::vector<std::reference_wrapper<const nlohmann::ordered_json>> GetStageSkidMark(StageId id);
    // ("0", points), ("1", points), ... : the "position" points of each skid-mark text in load order.
    static std::vector<std::pair<std::string, std::vector<Engine::Vector3>>> GetSkidMarkData(StageId id);

    // Forgets every parsed text (tests; the game never changes its definitions while running).
    static void ClearData();

private:
    // Every text in folder whose name contains containName, in the loader's order.
    static std::vector<std::pair<std::string, std::string>> LoadAllContains(std::string_view folder,
                                                                            std::string_view containName);
};

}  // namespace Zorvik::Stage
