// Resources by path ("folder/name", case-sensitive): items registered by code (templates,
// materials, sprites, generated meshes and sounds) and files of the assets folder, read by the
// loader registered for their type. A missing resource is an empty result and a log line.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A text file of the assets folder (stage definitions, skid marks, message tables).
struct TextAsset {
    std::string name;  // file name without extension
    std::string text;  // whole content
};

class ResourceRegistry {
public:
    explicit ResourceRegistry(std::filesystem::path assetsFolder);

    const std::filesystem::path& AssetsFolder() const { return assets_; }

    template <class T>
    void Register(std::string path, std::shared_ptr<T> item) {
        Table(typeid(T)).items[std::move(path)] = Entry{std::move(item), nullptr};
    }
    // Built on first load and kept.
    template <class T>
    void RegisterFactory(std::string path, std::function<std::shared_ptr<T>()> make) {
        Table(typeid(T)).items[std::move(path)] =
            Entry{nullptr, [make = std::move(make)]() -> std::shared_ptr<void> { return make(); }};
    }
    // Reads files of the assets folder with one of the extensions (".json", ".png") as T.
    template <class T>
    void RegisterFileLoader(std::vector<std::string> extensions,
                            std::function<std::shared_ptr<T>(const std::filesystem::path&)> load) {
        TypeTable& table = Table(typeid(T));
        table.extensions = std::move(extensions);
        table.loader = [load = std::move(load)](const std::filesystem::path& p) -> std::shared_ptr<void> {
            return load(p);
        };
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path, true));
    }
    template <class T>
    std::shared_ptr<T> Load(std::string_view folder, std::string_view name) {
        return Load<T>(Join(folder, name));
    }
    // Without the log line when missing (for probing).
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path, false));
    }
    // Every T under folder (subfolders included), registered and file items in path order.
    template <class T>
    std::vector<std::pair<std::string, std::shared_ptr<T>>> LoadAll(std::string_view folder) {
        std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
        for (auto& [name, item] : LoadAllErased(typeid(T), folder)) {
            out.emplace_back(std::move(name), std::static_pointer_cast<T>(std::move(item)));
        }
        return out;
    }
    template <class T>
    bool Contains(std::string_view path) const {
        return ContainsErased(typeid(T), path);
    }

    static std::string Join(std::string_view folder, std::string_view name);

private:
    struct Entry {
        std::shared_ptr<void> item;
        std::function<std::shared_ptr<void>()> factory;
    };
    struct TypeTable {
        std::map<std::string, Entry, std::less<>> items;
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const std::filesystem::path&)> loader;
    };

    TypeTable& Table(std::type_index type) { return tables_[type]; }
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, bool logMissing);
    std::vector<std::pair<std::string, std::shared_ptr<void>>> LoadAllErased(std::type_index type,
                                                                             std::string_view folder);
    bool ContainsErased(std::type_index type, std::string_view path) const;
    std::shared_ptr<void> LoadFile(TypeTable& table, const std::string& path);

    std::filesystem::path assets_;
    std::unordered_map<std::type_index, TypeTable> tables_;
};

}  // namespace Engine
