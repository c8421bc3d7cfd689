/*
 * Finds resources by type and path, first among registered items and factories, then among files
 * under the assets folder. Each type has its own table, so one path may name items of several
 * types. The typed templates in the header call the Erased methods, which work on
 * shared_ptr<void>; the cast back relies on the type_index that chose the table. What a factory or
 * file loader yields is kept there, so later loads share it.
 */
#include "engine/core/ResourceRegistry.h"

#include <algorithm>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

bool UnderFolder(std::string_view path, std::string_view folder) {
    if (folder.empty()) return true;
    // The slash check separates names with a common start: folder "ui" takes "ui/icon" but not
    // "uikit/icon", nor "ui" itself.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

std::string BaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Paths from outside must stay inside the assets folder.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused and "a..b" is not. For "a/b" the segments
    // end at 1 and 3; start then reaches 4 and the loop stops.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

ResourceRegistry::ResourceRegistry(std::filesystem::path assetsFolder) : assets_(std::move(assetsFolder)) {
    // Extensions are tried in this order; the empty one finds files whose path is given in full,
    // such as "notes.md".
    RegisterFileLoader<TextAsset>(
        {".json", ".txt", ".bytes", ".csv", ""}, [](const std::filesystem::path& p) -> std::shared_ptr<TextAsset> {
            auto text = Files::Read(p);
            if (!text.Ok()) return nullptr;
            return std::make_shared<TextAsset>(TextAsset{p.stem().string(), std::move(text).Value()});
        });
}

std::string ResourceRegistry::Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

std::shared_ptr<void> ResourceRegistry::LoadFile(TypeTable& table, const std::string& path) {
    if (!table.loader || !SafeRelative(path)) return nullptr;
    std::error_code ec;
    for (const std::string& ext : table.extensions) {
        const std::filesystem::path file = assets_ / (path + ext);
        if (std::filesystem::is_regular_file(file, ec)) {
            auto item = table.loader(file);
            // A loader that returns null lets the next extension try. Nothing is stored for it, so
            // a later load starts over.
            if (item) {
                table.items[path] = Entry{item, nullptr};
                return item;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<void> ResourceRegistry::LoadErased(std::type_index type, std::string_view path, bool logMissing) {
    auto tableIt = tables_.find(type);
    if (tableIt != tables_.end()) {
        TypeTable& table = tableIt->second;
        auto it = table.items.find(path);
        if (it != table.items.end()) {
            Entry& entry = it->second;
            // A null from the factory is not final: the file search below still follows, and
            // unless that fills the entry, the next load calls the factory again.
            if (!entry.item && entry.factory) entry.item = entry.factory();
            if (entry.item) return entry.item;
        }
        if (auto item = LoadFile(table, std::string(path))) return item;
    }
    if (logMissing) Log::Warning("Resource not found: " + std::string(path) + " (" + type.name() + ")");
    return nullptr;
}

bool ResourceRegistry::ContainsErased(std::type_index type, std::string_view path) const {
    auto tableIt = tables_.find(type);
    if (tableIt == tables_.end()) return false;
    // Neither factory nor loader runs here, so true means the path is known, not that a load will
    // succeed.
    if (tableIt->second.items.count(path)) return true;
    std::error_code ec;
    for (const std::string& ext : tableIt->second.extensions) {
        if (SafeRelative(path) && std::filesystem::is_regular_file(assets_ / (std::string(path) + ext), ec))
            return true;
    }
    return false;
}

std::vector<std::pair<std::string, std::shared_ptr<void>>> ResourceRegistry::LoadAllErased(std::type_index type,
                                                                                           std::string_view folder) {
    std::vector<std::pair<std::string, std::shared_ptr<void>>> out;
    auto tableIt = tables_.find(type);
    if (tableIt == tables_.end()) return out;
    TypeTable& table = tableIt->second;
    std::set<std::string> paths;  // registered and file items together, in path order
    for (auto& [path, entry] : table.items) {
        if (UnderFolder(path, folder)) paths.insert(path);
    }
    // Files of the folder not yet loaded.
    std::error_code ec;
    const std::filesystem::path dir = assets_ / std::string(folder);
    // "." stands in for an empty folder, which SafeRelative refuses.
    if (table.loader && SafeRelative(folder.empty() ? "." : folder) && std::filesystem::is_directory(dir, ec)) {
        std::vector<std::string> files;
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const auto& p = it->path();
            const std::string ext = p.extension().string();
            if (std::find(table.extensions.begin(), table.extensions.end(), ext) == table.extensions.end()) continue;
            auto rel = std::filesystem::relative(p, assets_, ec);
            if (ec) continue;
            // Turns a file into the key Load expects: levels/one.json becomes "levels/one". A
            // levels/one.txt gives the same key, and the set keeps one.
            rel.replace_extension();
            files.push_back(rel.generic_string());
        }
        paths.insert(files.begin(), files.end());
    }
    // Loading waits until both scans end, because LoadErased can add entries to the map walked
    // above.
    for (const std::string& path : paths) {
        // The names returned are last segments, so "a/x" and "b/x" both come back as "x".
        if (auto item = LoadErased(type, path, false)) out.emplace_back(BaseName(path), std::move(item));
    }
    return out;
}

}  // namespace Engine
