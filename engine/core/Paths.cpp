/*
 * Picks the game's data, cache and asset folders. The runtime's option wins when a runtime exists
 * and the option is not empty; otherwise the Default functions go through environment variables
 * and then built-in fallbacks. Data and cache folders are created when asked for, while the assets
 * path is only returned.
 */
#include "engine/core/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

std::filesystem::path EnsureFolder(std::filesystem::path path) {
    std::error_code ec;
    // The error code is dropped, so the path comes back even when the folder could not be made.
    std::filesystem::create_directories(path, ec);
    return path;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return (v && *v) ? v : nullptr;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

std::filesystem::path Paths::DefaultDataPath() {
    if (const char* dir = Env("ZORVIK_DATA_DIR")) return dir;
    if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "zorvik";
    if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local/share/zorvik";
    return std::filesystem::current_path() / "zorvik-data";
}

std::filesystem::path Paths::DefaultCachePath() {
    if (const char* dir = Env("ZORVIK_CACHE_DIR")) return dir;
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    // The user id keeps users of one machine apart: id 1000 under /tmp gives /tmp/zorvik-1000.
    return tmp / ("zorvik-" + std::to_string(::getuid()));
}

std::filesystem::path Paths::DefaultAssetsPath() {
    if (const char* dir = Env("ZORVIK_ASSETS")) return dir;
    std::error_code ec;
    // From /opt/game/bin it tries /opt/game/bin/assets, /opt/game/assets, /opt/assets and /assets.
    for (auto dir = ExecutableFolder(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
        // The root is its own parent, so without this stop the loop would never end.
        if (dir == dir.parent_path()) break;
    }
    return ExecutableFolder() / "assets";
}

std::filesystem::path Paths::PersistentDataPath() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (rt && !rt->Options().dataDirectory.empty()) return EnsureFolder(rt->Options().dataDirectory);
    return EnsureFolder(DefaultDataPath());
}

std::filesystem::path Paths::TemporaryCachePath() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (rt && !rt->Options().cacheDirectory.empty()) return EnsureFolder(rt->Options().cacheDirectory);
    return EnsureFolder(DefaultCachePath());
}

std::filesystem::path Paths::AssetsPath() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (rt && !rt->Options().assetsDirectory.empty()) return rt->Options().assetsDirectory;
    return DefaultAssetsPath();
}

}  // namespace Engine
