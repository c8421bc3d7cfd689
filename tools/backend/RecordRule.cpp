/*
 * Reads the start, cones and finish of a stage file as ground poses and turns the shortest
 * distance through them into a least time, and separately judges a posted run against the least
 * time its stage holds. Reading is all or nothing: any missing or malformed pose makes the result
 * 0.
 */
#include "tools/backend/RecordRule.h"

#include <vector>

#include "rules/CourseBound.h"

namespace Zorvik::Backend {

namespace {

// A pose object {"position":{"x","z"},"rotation":{"y"}} of a stage file.
std::optional<Rules::GroundPose> PoseOf(const nlohmann::json& pose) {
    if (!pose.is_object()) return std::nullopt;
    const auto position = pose.find("position");
    const auto rotation = pose.find("rotation");
    if (position == pose.end() || rotation == pose.end() || !position->is_object() || !rotation->is_object()) {
        return std::nullopt;
    }
    const auto x = position->find("x");
    const auto z = position->find("z");
    const auto yaw = rotation->find("y");
    // get<double> throws on a value that is not a number, so the types are checked first. Whole
    // numbers pass too: 12 and 12.0 give the same pose.
    if (x == position->end() || z == position->end() || yaw == rotation->end() || !x->is_number() || !z->is_number() ||
        !yaw->is_number()) {
        return std::nullopt;
    }
    return Rules::GroundPose{x->get<double>(), z->get<double>(), yaw->get<double>()};
}

std::optional<Rules::GroundPose> Member(const nlohmann::json& file, const char* key) {
    const auto it = file.find(key);
    return it == file.end() ? std::nullopt : PoseOf(*it);
}

}  // namespace

std::int64_t RecordRule::LeastRawMs(const nlohmann::json& stageFile) {
    if (!stageFile.is_object()) return 0;
    const auto start = Member(stageFile, "StartPosition");
    const auto finish = Member(stageFile, "FinishPosition");
    const auto cones = stageFile.find("ConesData");
    // A course without cones counts as incomplete, like one without a start or finish.
    if (!start || !finish || cones == stageFile.end() || !cones->is_array() || cones->empty()) return 0;
    std::vector<Rules::GroundPose> poses;
    for (const auto& cone : *cones) {
        const auto pose = PoseOf(cone);
        // Skipping a bad cone would measure a different course, so a single one voids the whole
        // result.
        if (!pose) return 0;
        poses.push_back(*pose);
    }
    return Rules::CourseBound::LeastMilliseconds(Rules::CourseBound::ShortestDistance(*start, poses, *finish));
}

std::optional<Rules::RunRefusal> RecordRule::Check(const RecordStore::Run& run, const StageCatalog& stages) {
    const StageCatalog::Stage* stage = stages.Find(run.trackId);
    // The braces fill the members by position, so the order here must follow the declaration of
    // PostedRun.
    const Rules::PostedRun posted{run.timeMs, run.penalty, run.zorvikPoints, run.finalMs};
    // A track the catalog does not know is checked with a least time of 0, the same value
    // LeastRawMs gives for an incomplete course.
    return Rules::RunRecordRule::Check(posted, stage != nullptr ? stage->leastRawMs : 0);
}

}  // namespace Zorvik::Backend
