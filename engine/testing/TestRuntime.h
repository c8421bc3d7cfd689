// A runtime for tests: its own temporary data and cache folders, the repository's assets, the log
// captured, and frames stepped with exact deltas.
#pragma once

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine::Testing {

class TestRuntime {
public:
    TestRuntime();
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    Runtime& Get() { return *runtime_; }
    Runtime* operator->() { return runtime_.get(); }
    const LogCapture& Logs() const { return *capture_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // One frame of dt seconds, or frames until seconds passed.
    void Step(float dt = 1.0f / 60.0f) { runtime_->Step(dt); }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) runtime_->Step(dt);
    }
    void Seconds(float seconds, float dt = 1.0f / 60.0f) { runtime_->Run(seconds, dt); }

    // The folder the repository's assets live in.
    static std::filesystem::path SourceAssets();

private:
    std::filesystem::path root_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<LogCapture> capture_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace Engine::Testing
