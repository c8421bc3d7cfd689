// The player's settings record, stored as a ProtoSettingsData message in "PlayerSettingsFile.dat".
#pragma once

#include "localdata/ControllerType.h"
#include "localdata/LocalSettings.pb.h"

namespace Zorvik::LocalData {

class SettingsData {
public:
    // Memory sizes (MB) at which fresh defaults step up a graphics tier.
    static constexpr int kMiddleTierMemory = 1250;
    static constexpr int kHighTierMemory = 2500;

    // Fresh defaults with the graphics tier of the device's memory.
    SettingsData();
    // Fresh defaults with the graphics tier of memoryMegabytes.
    static SettingsData ForMemory(int memoryMegabytes);
    // The stored fields of a message over the defaults, without any memory tier; a non-zero
    // gameVolume of older files sets both volumes.
    explicit SettingsData(const ProtoSettingsData& proto);

    // The stored fields; gameVolume and version stay 0 and are never written.
    ProtoSettingsData ToProto() const;

    int graphic = 1;                                           // graphics quality tier 0..2
    int cameraDistance = 1;                                    // camera distance choice
    bool shadow = true;                                        // shadows on
    bool damageText = true;                                    // not stored
    bool highFrameRate = false;                                // high frame rate on
    bool networkSpeedMode = false;                             // not stored
    bool equipInfo = true;                                     // not stored
    bool targetInfo = false;                                   // not stored
    int controlType = static_cast<int>(ControllerType::DPad);  // a ControllerType value
    float controlSensitivity = 70.0f;                          // tilt sensitivity
    bool bgm = true;                                           // music on
    bool sfx = true;                                           // effects on
    float bgmVolume = 100.0f;                                  // music volume (0..100)
    float sfxVolume = 100.0f;                                  // effects volume (0..100)
    float micVolume = 0.0f;                                    // not stored
    float chatVolume = 0.0f;                                   // not stored
    int language = 0;                                          // language choice

private:
    struct NoTier {};
    explicit SettingsData(NoTier) {}
    void ApplyMemoryTier(int memoryMegabytes);
};

}  // namespace Zorvik::LocalData
