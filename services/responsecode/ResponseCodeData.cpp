/*
 * Turns a response code into a resource path, parses the JSON found there and picks one text out
 * of it. GetResponseMessageString looks in the shared map first and goes through
 * LoadResponseMessageData only on a miss, so a code that failed to load is tried again at the next
 * call. Absent means no readable resource, while an empty string means the resource was read but
 * holds no such text.
 */
#include "services/responsecode/ResponseCodeData.h"

#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"

namespace Zorvik::ResponseCode {

std::map<int, nlohmann::json>& ResponseCodeData::Cache() {
    static std::map<int, nlohmann::json> cachedResponseMessageData;
    return cachedResponseMessageData;
}

const std::string& ResponseCodeData::LocalizedResponseMessageBundlePath() {
    static std::string localized;
    if (localized.empty()) {
        localized = responseMessageBundlePath;
        const std::string marker = "[locale]";
        // Replaces the first marker only: "a/[locale]/b" would become "a/en/b", and a path without
        // the marker stays as it is.
        if (const auto at = localized.find(marker); at != std::string::npos) localized.replace(at, marker.size(), "en");
    }
    return localized;
}

std::string ResponseCodeData::ResourceName(ApplicationResponseCode id) {
    switch (id) {
        case ApplicationResponseCode::NONE:
            return "NONE";
        case ApplicationResponseCode::Code1:
            return "Code1";
        case ApplicationResponseCode::Code100:
            return "Code100";
        case ApplicationResponseCode::Code201:
            return "Code201";
    }
    // The enum can hold integers that have no enumerator, so 250 gives "250".
    return std::to_string(static_cast<int>(id));
}

std::optional<nlohmann::json> ResponseCodeData::LoadResponseMessageData(ApplicationResponseCode id) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (!runtime) return std::nullopt;
    // The resources stand in for the asset bundle; a code without texts is a normal miss.
    const auto text = runtime->Resources().TryLoad<Engine::TextAsset>(
        Engine::ResourceRegistry::Join(LocalizedResponseMessageBundlePath(), ResourceName(id)));
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // turns into absent.
    nlohmann::json parsed = nlohmann::json::parse(text->text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::optional<std::string> ResponseCodeData::GetResponseMessageString(ApplicationResponseCode id,
                                                                      ResponseParameter responseParameter) {
    auto& cache = Cache();
    auto it = cache.find(static_cast<int>(id));
    if (it == cache.end()) {
        auto loaded = LoadResponseMessageData(id);
        if (!loaded) return std::nullopt;
        // Leaves the iterator on the new entry, so a hit and a miss continue alike below.
        it = cache.emplace(static_cast<int>(id), std::move(*loaded)).first;
    }
    const char* key = responseParameter == ResponseParameter::Title ? "Title" : "Description";
    const nlohmann::json& texts = it->second;
    if (!texts.is_object()) return std::string();
    const auto value = texts.find(key);
    // The type check comes before get, which would throw on a number or null.
    if (value == texts.end() || !value->is_string()) return std::string();
    return value->get<std::string>();
}

}  // namespace Zorvik::ResponseCode
