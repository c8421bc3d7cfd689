// Record forms of runs the game could have driven, for tests that post records: the raw time is
// made from the final time, the penalty and the drift points by the rule the backend checks.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/text/TimeSpan.h"
#include "rules/RunRecordRule.h"
#include "services/competition/leaderboard/AddRecordFormData.h"
#include "services/leaderboard/AddRecordFormData.h"

namespace Zorvik::Services::Testing {

// "hh:mm:ss.fff" of a time in milliseconds, as the result screen writes it.
inline std::string RecordTimeText(std::int64_t milliseconds) {
    return Engine::TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)).ToString("hh\\:mm\\:ss\\.fff");
}

// The raw time text for a final time ("hh:mm:ss.fff", or "mm:ss.fff").
inline std::string RawTimeFor(const std::string& finalTime, int points, int penalty) {
    auto final = Engine::TimeSpan::Parse(finalTime);
    if (!final) final = Engine::TimeSpan::Parse("00:" + finalTime);
    if (!final) throw std::invalid_argument("not a time: " + finalTime);
    const auto finalMs = static_cast<std::int64_t>(final->Ticks() / 10'000);
    return RecordTimeText(Rules::RunRecordRule::RawMsFor(finalMs, penalty, points));
}

// A quick-mode run with this final time ("hh:mm:ss.fff").
inline Leaderboard::AddRecordFormData QuickRun(int userId, int trackId, const std::string& finalTime, int points,
                                               int carId, int penalty) {
    return {userId, trackId, RawTimeFor(finalTime, points, penalty), points, carId, penalty, finalTime};
}

// A competition run with this final time ("hh:mm:ss.fff").
inline Competition::Leaderboard::AddRecordFormData CompetitionRun(int userId, int trackId, int compId,
                                                                  const std::string& finalTime, int points, int carId,
                                                                  int penalty) {
    return {userId, trackId, compId, RawTimeFor(finalTime, points, penalty), points, carId, penalty, finalTime};
}

}  // namespace Zorvik::Services::Testing
