// The drift scorer: 55 points for every 0.3 s of drifting; a drift that has ended for 0.5 s is
// paid out as points / 400 seconds off the final time and added to the run's total. One per
// driving scene, reached through Instance().
#pragma once

#include "driving/core/IResetter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Zorvik::Core {

class DriftScoreManager : public Engine::Behaviour, public IResetter {
public:
    static DriftScoreManager* Instance() { return instance_; }

    // Bonus in seconds for a number of points (positive).
    static float GetReduceTIme(float tempDriftScore) { return tempDriftScore / pointsPerSecond; }

    float TotalDiftScore() const { return totalDriftScore; }
    float DriftScore() const { return driftScore; }
    bool IsDrifting() const { return isDrifting; }
    bool IsFinish() const { return isFinish; }

    // Adds paid-out points to the total.
    void CalculateDriftScore(float value);
    // Pays out the running drift at the finish, while the clock still runs.
    void AddLeftOverScore();
    void OnReset() override;
    // No scoring until the next restart.
    void OnFinish();

    static constexpr int driftScoreVal = 55;          // points per step
    static constexpr float driftTimeVal = 0.3f;       // drifting per step (s)
    static constexpr float driftStopDelayVal = 0.5f;  // grip that ends a drift (s)
    static constexpr float pointsPerSecond = 400.0f;  // points worth one second of bonus

    Engine::Event<float> AddDriftScore;        // points of a drift just paid out
    Engine::Event<float> DriftScoreChanged;    // the new running score
    Engine::Event<float> ReduceTimeFromDrift;  // the bonus just applied (s, negative)
    Engine::Event<> OnChangingTotalDiftScore;  // the total changed

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float totalDriftScore = 0.0f;              // points of paid-out drifts this run
    bool isDrifting = false;                   // drifting in this frame
    float driftScore = 0.0f;                   // points of the drift in progress
    float driftTime = driftTimeVal;            // until the next step (s)
    float driftStopDelay = driftStopDelayVal;  // until a paused drift counts as ended (s)
    bool isFinish = false;                     // after the finish, until a restart

    inline static DriftScoreManager* instance_ = nullptr;
};

}  // namespace Zorvik::Core
