/*
 * Keeps typed values in a sorted map and mirrors it to a JSON file. The constructor loads the file
 * once; from then on reads come from memory, while setters and deletes change the map and rewrite
 * the whole file through Save. Load picks the variant member from the kind of JSON value it finds,
 * so the file carries the types as well.
 */
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {

Preferences::Preferences(std::filesystem::path path) : path_(std::move(path)) { Load(); }

void Preferences::Load() {
    if (!Files::Exists(path_)) return;
    auto text = Files::Read(path_);
    // A file that exists but cannot be read is treated like one that does not parse.
    bool damaged = !text.Ok();
    if (!damaged) {
        try {
            const auto json = nlohmann::json::parse(*text);
            if (!json.is_object()) throw std::runtime_error("not an object");
            for (const auto& [key, entry] : json.items()) {
                // Integers are tested first because is_number is true for them too: 3 loads as
                // int, 3.0 as float.
                if (entry.is_number_integer()) {
                    values_[key] = entry.get<int>();
                } else if (entry.is_number()) {
                    values_[key] = entry.get<float>();
                } else if (entry.is_string()) {
                    values_[key] = entry.get<std::string>();
                } else {
                    throw std::runtime_error("bad value for " + key);
                }
            }
        } catch (const std::exception&) {
            damaged = true;
            // Entries before the bad one are already stored: {"a": 1, "b": true} would otherwise
            // leave a behind.
            values_.clear();
        }
    }
    if (damaged) {
        auto aside = path_;
        // Extends the file name itself: prefs.json becomes prefs.json.damaged.
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        Log::Warning("Preferences file " + path_.string() + " is damaged; kept as " + aside.string() +
                     ", starting with empty preferences");
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Kinds are not converted: a key stored as float gives the fallback here, even for 2.0.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

Status Preferences::Set(std::string_view key, Value value) {
    // Memory changes before the save, so after a failed save the new value is still readable, and
    // the next successful save writes it.
    values_[std::string(key)] = std::move(value);
    return Save();
}

Status Preferences::SetInt(std::string_view key, int value) { return Set(key, value); }
Status Preferences::SetFloat(std::string_view key, float value) { return Set(key, value); }
Status Preferences::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

Status Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting a missing key changes nothing, so the file is not written.
    if (it == values_.end()) return {};
    values_.erase(it);
    return Save();
}

Status Preferences::DeleteAll() {
    values_.clear();
    return Save();
}

Status Preferences::Save() const {
    nlohmann::json json = nlohmann::json::object();
    // No structured binding here: clang before 16 cannot capture one in a lambda (fuzz build).
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        std::visit([&](const auto& v) { json[key] = v; }, entry.second);
    }
    Status status = Files::WriteAtomic(path_, json.dump(1));
    if (!status.Ok()) Log::Error("Cannot save preferences: " + status.ErrorMessage());
    return status;
}

}  // namespace Engine
