/*
 * Gives each test a headless runtime with its own temporary folder, and on destruction shuts it
 * down before deleting that folder.
 */
#include "engine/testing/TestRuntime.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/core/Paths.h"

namespace Engine::Testing {
namespace {

std::filesystem::path MakeTemporaryRoot() {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // The process id separates test processes running side by side; the counter separates runtimes
    // within one process.
    auto root = base / ("zorvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(root, ec);
    std::filesystem::create_directories(root, ec);
    return root;
}

}  // namespace

std::filesystem::path TestRuntime::SourceAssets() {
    // A variable that is set but empty counts as unset.
    if (const char* assets = std::getenv("ZORVIK_ASSETS"); assets && *assets) return assets;
    return Paths::DefaultAssetsPath();
}

TestRuntime::TestRuntime() : root_(MakeTemporaryRoot()), dataFolder_(root_ / "data") {
    capture_ = std::make_unique<LogCapture>();
    RuntimeOptions options;
    options.dataDirectory = dataFolder_;
    options.cacheDirectory = root_ / "cache";
    options.assetsDirectory = SourceAssets();
    options.headless = true;
    runtime_ = std::make_unique<Runtime>(options);
}

TestRuntime::~TestRuntime() {
    // The runtime goes first, while its log capture and folders still exist.
    runtime_.reset();
    capture_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

}  // namespace Engine::Testing
