// The preference store: integer, float and text values by key, kept in one file in the data
// folder and written atomically on every change.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Result.h"

namespace Engine {

class Preferences {
public:
    // Loads path; a damaged file is renamed aside (kept) and the store starts empty.
    explicit Preferences(std::filesystem::path path);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const;

    // Each change is saved at once; a failed save is logged and returned.
    Status SetInt(std::string_view key, int value);
    Status SetFloat(std::string_view key, float value);
    Status SetString(std::string_view key, std::string_view value);
    Status DeleteKey(std::string_view key);
    Status DeleteAll();
    Status Save() const;

    const std::filesystem::path& FilePath() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    Status Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Engine
