// Shared set-up of the local data tests: a fresh runtime with its own data folder, an empty store
// cache, a chosen device memory and no write hook.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/DeviceMemory.h"
#include "localdata/DeviceTouch.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/RawDeflate.h"
#include "localdata/stage/StageData.h"

namespace Zorvik::LocalData::Testing {

class LocalDataTest : public ::testing::Test {
protected:
    LocalDataTest() {
        DeviceMemory::SetOverride(4096);
        DeviceTouch::SetOverride(true);  // the settings table's defaults are those of a touch device
        PersistentLocalData::ClearData();
        Stage::StageData::ClearData();
    }
    ~LocalDataTest() override {
        Engine::Files::SetBeforeRenameHook(nullptr);
        PersistentLocalData::ClearData();
        Stage::StageData::ClearData();
        DeviceMemory::SetOverride(std::nullopt);
        DeviceTouch::SetOverride(std::nullopt);
    }

    std::filesystem::path Data() const { return Engine::Paths::PersistentDataPath(); }
    std::filesystem::path FilePath(std::string_view name) const { return Data() / std::string(name); }
    bool Exists(std::string_view name) const { return Engine::Files::Exists(FilePath(name)); }
    std::string Read(std::string_view name) const {
        auto text = Engine::Files::Read(FilePath(name));
        return text.Ok() ? text.Value() : std::string("<missing>");
    }
    void Write(std::string_view name, std::string_view bytes) const {
        ASSERT_TRUE(Engine::Files::WriteAtomic(FilePath(name), bytes).Ok());
    }
    // The inflated content of a compressed file.
    std::string Inflated(std::string_view name) const {
        auto bytes = RawDeflate::Inflate(Read(name));
        return bytes.Ok() ? bytes.Value() : std::string("<not inflatable: ") + bytes.ErrorMessage() + ">";
    }
    void WriteCompressed(std::string_view name, std::string_view bytes) const {
        auto compressed = RawDeflate::Compress(bytes);
        ASSERT_TRUE(compressed.Ok());
        Write(name, compressed.Value());
    }
    // Forgets the cache and loads every file again.
    Engine::Status Reload() const {
        PersistentLocalData::ClearData();
        return PersistentLocalData::EnsureLoaded();
    }

    Engine::Testing::TestRuntime runtime;
};

// Bytes from a list of values, for golden encodings.
inline std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

inline std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace Zorvik::LocalData::Testing
