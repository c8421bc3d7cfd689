#include "fuzz/support/FuzzSandbox.h"

#include <google/protobuf/stubs/logging.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace Zorvik::Fuzz {
namespace {

namespace fs = std::filesystem;

// Memory-backed when the system has such a folder: every save syncs its file and folder, which
// on a disk would cost more than the reading being tested.
fs::path MakeRoot() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    std::string pattern = (base / "zorvik-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

FuzzSandbox& FuzzSandbox::Instance() {
    static FuzzSandbox sandbox;
    return sandbox;
}

FuzzSandbox::FuzzSandbox() : root_(MakeRoot()), dataFolder_(root_ / "data") {
    // Millions of inputs each log a line or two; only findings should reach the terminal.
    Engine::Log::SetStandardErrorEnabled(false);
    google::protobuf::SetLogHandler(nullptr);
    fs::create_directories(dataFolder_);
    fs::create_directories(root_ / "cache");
    fs::create_directories(root_ / "assets");
    // Code that reads the folders without a runtime finds the same ones.
    ::setenv("ZORVIK_DATA_DIR", dataFolder_.c_str(), 1);
    ::setenv("ZORVIK_CACHE_DIR", (root_ / "cache").c_str(), 1);
    ::setenv("ZORVIK_ASSETS", (root_ / "assets").c_str(), 1);
    Engine::RuntimeOptions options;
    options.dataDirectory = dataFolder_;
    options.cacheDirectory = root_ / "cache";
    options.assetsDirectory = root_ / "assets";
    options.headless = true;
    runtime_ = std::make_unique<Engine::Runtime>(options);
}

FuzzSandbox::~FuzzSandbox() {
    runtime_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void FuzzSandbox::WriteDataFile(std::string_view name, std::string_view bytes) const {
    std::ofstream out(dataFolder_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out), "the sandbox could not write its input file");
}

std::string FuzzSandbox::ReadDataFile(std::string_view name) const {
    std::ifstream in(dataFolder_ / name, std::ios::binary);
    if (!in) return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void FuzzSandbox::RemoveDataFile(std::string_view name) const {
    std::error_code ec;
    fs::remove(dataFolder_ / name, ec);
}

void FuzzSandbox::Require(bool condition, std::string_view what) {
    if (condition) return;
    std::fprintf(stderr, "FUZZ PROPERTY BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace Zorvik::Fuzz
