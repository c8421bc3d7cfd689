// Placed on the car: records its ground track every 0.2 s of scaled time and, just before the
// finish result is frozen, writes it as the stage's path record file in the persistent data
// folder (same shape as the skid-mark texts the course draws).
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "driving/core/IResetter.h"
#include "driving/core/Position.h"
#include "engine/core/Behaviour.h"

namespace Zorvik::Core {

class SkidmarkWriter : public Engine::Behaviour, public IResetter {
public:
    // Writes the path record of the current stage (replacing an earlier one).
    void WritePosition();
    // Starts an empty record.
    void OnReset() override;
    // {"x": x, "y": y, "z": z}
    static nlohmann::ordered_json ToJsonNode(float x, float y, float z);

    // The whole record as its file text.
    static std::string ToJson(const Position& record);
    // Where the record of a stage is written: the persistent data folder joined with the stage
    // id's name, no extension.
    static std::filesystem::path RecordPath(int stageId);

    const Position& Record() const { return positionList; }

    static constexpr float pointHeight = 0.1f;  // y of every recorded point (m)

    float delay = 0.2f;  // between points (s)

protected:
    void Start() override;
    void Update() override;

private:
    // Points kept room for: 15 minutes at one point per 0.2 s.
    static constexpr std::size_t kPointsReserved = 4500;
    void ClearRecord();

    float timer = 0.0f;     // since the last point (s)
    Position positionList;  // the record being filled
};

}  // namespace Zorvik::Core
