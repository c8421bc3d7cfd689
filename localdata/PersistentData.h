// The in-memory cache of every local record, owned by PersistentLocalData.
#pragma once

#include <vector>

#include "localdata/HistoryData.h"
#include "localdata/ModificationData.h"
#include "localdata/PlayerStageData.h"
#include "localdata/ProfileData.h"
#include "localdata/SettingsData.h"

namespace Zorvik::LocalData {

struct PersistentData {
    SettingsData settingsData;                      // settings (fresh defaults until loaded)
    ProfileData profileData;                        // local profile
    ModificationData modificationData;              // car modification
    std::vector<HistoryData> historyData;           // local races in the order added
    std::vector<PlayerStageData> playerStageDatas;  // stage progress in file order
};

}  // namespace Zorvik::LocalData
