// Players: their profile, play time, reported devices and push tokens, keyed by sign-in id.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "tools/backend/Database.h"

namespace Zorvik::Backend {

class PlayerStore {
public:
    struct ProfileForm {
        std::string name;      // full name
        std::string username;  // shown on leaderboards
        std::string email;
        int age = 0;               // years
        std::string gender;        // "MALE" or "FEMALE"
        int userPolicyAccept = 0;  // 1 when the terms were accepted
    };

    struct DeviceReport {
        std::string uid, deviceModel, os, processorType;
        std::int64_t processorCount = 0, processorFreq = 0, ram = 0;  // cores, MHz, MB
        std::string gpuVendor, gpuType, gpuName;
        std::int64_t gpuMemory = 0;  // MB
    };

    explicit PlayerStore(Database& db) : db_(db) {}

    // The player's number for a sign-in id; a player is made on first sight.
    std::int64_t Resolve(std::string_view firebaseUid, std::int64_t now);

    nlohmann::ordered_json Profile(std::int64_t playerId);
    void UpdateProfile(std::int64_t playerId, const ProfileForm& form);
    // Name, user name and e-mail given and the terms accepted.
    bool IsComplete(std::int64_t playerId);
    nlohmann::ordered_json PlayTime(std::int64_t playerId);
    void UpdatePlayTime(std::int64_t playerId, std::int64_t totalMilliseconds, const std::string& lastPlay);
    // The user name of a player number, absent when there is no such player.
    std::optional<std::string> UserName(std::int64_t playerId);
    std::string FirebaseUid(std::int64_t playerId);

    void SaveDevice(std::int64_t playerId, const DeviceReport& report, std::int64_t now);
    void SavePushToken(std::int64_t playerId, const std::string& token, std::int64_t now);

private:
    Database& db_;  // the backend's database
};

}  // namespace Zorvik::Backend
