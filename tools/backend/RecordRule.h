// The backend's side of the run record rule: refuses a posted run the game cannot have driven,
// and reads from a stage file the least time its course can be driven in.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "rules/RunRecordRule.h"
#include "tools/backend/RecordStore.h"
#include "tools/backend/StageCatalog.h"

namespace Zorvik::Backend {

class RecordRule {
public:
    // The least raw time (ms) for the course of a stage file (start pose, cones, finish pose); 0
    // when the file does not describe a whole course.
    static std::int64_t LeastRawMs(const nlohmann::json& stageFile);
    // Nothing when the run keeps the rule on its track.
    static std::optional<Rules::RunRefusal> Check(const RecordStore::Run& run, const StageCatalog& stages);
};

}  // namespace Zorvik::Backend
