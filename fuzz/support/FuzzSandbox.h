// The world every fuzz target runs in: a runtime over a private data folder and an empty assets
// folder, with the log and the message library's warnings kept off standard error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace Zorvik::Fuzz {

class FuzzSandbox {
public:
    // Made on first use, removed with its folders when the process ends.
    static FuzzSandbox& Instance();
    ~FuzzSandbox();
    FuzzSandbox(const FuzzSandbox&) = delete;
    FuzzSandbox& operator=(const FuzzSandbox&) = delete;

    Engine::Runtime& Runtime() { return *runtime_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // The file in the data folder holds exactly these bytes afterwards (a plain write: the input
    // is the file, damaged or not).
    void WriteDataFile(std::string_view name, std::string_view bytes) const;
    // The file's bytes; empty when it does not exist.
    std::string ReadDataFile(std::string_view name) const;
    void RemoveDataFile(std::string_view name) const;

    // A broken property is a finding: prints what broke and aborts, so libFuzzer keeps the input.
    static void Require(bool condition, std::string_view what);

    static std::string_view AsText(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }

private:
    FuzzSandbox();

    std::filesystem::path root_;        // private temporary folder of this process
    std::filesystem::path dataFolder_;  // persistent data folder of the runtime
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Zorvik::Fuzz
