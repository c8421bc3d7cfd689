// Folders of the game: persistent data, temporary cache and shipped assets.
#pragma once

#include <filesystem>

namespace Engine {

class Paths {
public:
    // $ZORVIK_DATA_DIR, else $XDG_DATA_HOME/zorvik, else ~/.local/share/zorvik (created on demand).
    static std::filesystem::path PersistentDataPath();
    // A "zorvik" folder in the system's temporary folder (created on demand).
    static std::filesystem::path TemporaryCachePath();
    // $ZORVIK_ASSETS, else the first "assets" folder found beside the executable or above it.
    static std::filesystem::path AssetsPath();

    // The same rules without a runtime (start-up, tools).
    static std::filesystem::path DefaultDataPath();
    static std::filesystem::path DefaultCachePath();
    static std::filesystem::path DefaultAssetsPath();
};

}  // namespace Engine
