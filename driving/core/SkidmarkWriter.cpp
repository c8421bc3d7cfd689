/*
 * Samples the car's position into a point list and turns that list into file text when the run
 * controller raises BeforeFinish. Time between points adds up only outside the intro glide. A
 * restart empties the list, while writing it leaves it as it is. Start looks up the restart hub
 * and the run controller once, so both must have registered themselves by then.
 */
#include "driving/core/SkidmarkWriter.h"

#include <charconv>
#include <cstdlib>

#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::Core {

namespace {

// The shortest decimal that reads back as the same float, so 128.92f is written 128.92.
double ShortestDecimal(float value) {
    char text[32];
    // to_chars adds no terminator and strtod needs one; the shortest form of a float is far below
    // 32 characters, which leaves room for it.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc{}) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

void SkidmarkWriter::WritePosition() {
    const GameManager* run = GameManager::Instance();
    const TrackSpawner* track = run ? run->trackSpawner.Get() : nullptr;
    if (!track) {
        Engine::Log::Error("SkidmarkWriter: no course to name the path record after");
        return;
    }
    const std::filesystem::path path = RecordPath(static_cast<int>(track->GetTrackNow()));
    const Engine::Status written = Engine::Files::WriteAtomic(path, ToJson(positionList));
    if (!written) {
        // A failed write is only logged; the points stay in memory.
        Engine::Log::Error("SkidmarkWriter: " + path.string() + " not written: " + written.ErrorMessage());
        return;
    }
    Engine::Log::Info(path.string());
}

void SkidmarkWriter::OnReset() { ClearRecord(); }

void SkidmarkWriter::ClearRecord() {
    // Kept storage with room for a long run, so recording a point mid-drive does not allocate.
    positionList.position.clear();
    positionList.position.reserve(kPointsReserved);
}

nlohmann::ordered_json SkidmarkWriter::ToJsonNode(float x, float y, float z) {
    // Widening 128.92f directly to double would put 128.9199981689453 in the file.
    return nlohmann::ordered_json{{"x", ShortestDecimal(x)}, {"y", ShortestDecimal(y)}, {"z", ShortestDecimal(z)}};
}

std::string SkidmarkWriter::ToJson(const Position& record) {
    // Made an array explicitly, so that a record without points still gives {"position":[]} and
    // not null.
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const Engine::Vector3& p : record.position) points.push_back(ToJsonNode(p.x, p.y, p.z));
    return nlohmann::ordered_json{{"position", std::move(points)}}.dump();
}

std::filesystem::path SkidmarkWriter::RecordPath(int stageId) {
    return Engine::Paths::PersistentDataPath() / Stage::StageIdUtil::AsString(static_cast<Stage::StageId>(stageId));
}

void SkidmarkWriter::Start() {
    if (ResetManager* hub = ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
    if (GameManager* run = GameManager::Instance()) run->BeforeFinish.Subscribe(*this, [this] { WritePosition(); });
    ClearRecord();
}

void SkidmarkWriter::Update() {
    // The frame that stores a point adds no time. With 0.06 s frames the timer reaches 0.24 after
    // four of them and the fifth stores the point.
    if (timer > delay) {
        const Engine::Vector3 car = transform().Position();
        positionList.position.push_back({car.x, pointHeight, car.z});
        timer = 0.0f;
    } else if (!StartManager::IsCinematic) {
        timer += Engine::Time::DeltaTime();
    }
}

}  // namespace Zorvik::Core
