/*
 * Builds the settings record from fresh defaults or from a stored message, and writes it back as a
 * message. Only fresh records pass through the memory tier; running it on a loaded record would
 * overwrite the player's own graphics, shadow and frame rate choices.
 */
#include "localdata/SettingsData.h"

#include "localdata/DeviceMemory.h"
#include "localdata/DeviceTouch.h"

namespace Zorvik::LocalData {
namespace {

// -0.0 equals the default 0.0 and so must stay out of the file like it; the encoder would write
// its sign bit.
float Stored(float value) { return value == 0.0f ? 0.0f : value; }

}  // namespace

SettingsData::SettingsData() {
    // The member initialisers have already run here, so the tier replaces their values for
    // graphics, shadow and frame rate.
    ApplyMemoryTier(DeviceMemory::SystemMemorySize());
    // A new player on a machine without a touch screen could not use the on-screen pad.
    if (!DeviceTouch::HasTouchScreen()) controlType = static_cast<int>(ControllerType::Keyboard);
}

SettingsData SettingsData::ForMemory(int memoryMegabytes) {
    // The tagged constructor asks the device nothing, so the result depends on the given size
    // alone and the control type stays DPad even without a touch screen.
    SettingsData data{NoTier{}};
    data.ApplyMemoryTier(memoryMegabytes);
    return data;
}

SettingsData::SettingsData(const ProtoSettingsData& proto) {
    graphic = proto.graphic();
    cameraDistance = proto.camera_distance();
    shadow = proto.shadow();
    highFrameRate = proto.high_frame_rate();
    controlType = proto.controltype();
    controlSensitivity = proto.controlsensitivity();
    bgm = proto.bgm();
    sfx = proto.sfx();
    // An older message with 40 here gives 40 for music and effects alike. ToProto leaves this
    // field at 0, so after the next save the two separate volumes are read instead.
    if (proto.gamevolume() != 0.0f) {
        bgmVolume = proto.gamevolume();
        sfxVolume = proto.gamevolume();
    } else {
        bgmVolume = proto.bgmvolume();
        sfxVolume = proto.sfxvolume();
    }
    language = proto.language();
}

ProtoSettingsData SettingsData::ToProto() const {
    ProtoSettingsData proto;
    proto.set_graphic(graphic);
    proto.set_camera_distance(cameraDistance);
    proto.set_shadow(shadow);
    proto.set_high_frame_rate(highFrameRate);
    proto.set_controltype(controlType);
    proto.set_controlsensitivity(Stored(controlSensitivity));
    proto.set_bgm(bgm);
    proto.set_sfx(sfx);
    proto.set_bgmvolume(Stored(bgmVolume));
    proto.set_sfxvolume(Stored(sfxVolume));
    proto.set_language(language);
    return proto;
}

void SettingsData::ApplyMemoryTier(int memoryMegabytes) {
    // Each limit belongs to the tier above it: 1249 gives graphics 0, 1250 and 2499 give 1, and
    // 2500 gives 2.
    if (memoryMegabytes < kMiddleTierMemory) {
        graphic = 0;
        shadow = false;
        highFrameRate = false;
    } else if (memoryMegabytes < kHighTierMemory) {
        graphic = 1;
        shadow = true;
        highFrameRate = false;
    } else {
        graphic = 2;
        shadow = true;
        highFrameRate = true;
    }
}

}  // namespace Zorvik::LocalData
