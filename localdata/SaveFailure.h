// Logs a settings or modification save that failed, so that a full disk or a read-only folder is
// told instead of lost quietly; the caller goes on with the changed value.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace Zorvik::LocalData {

// what: the setting, as a player would name it ("control type").
inline void LogFailedSave(const Engine::Status& status, std::string_view what) {
    if (!status.Ok()) Engine::Log::Error(std::string(what) + " could not be saved: " + status.ErrorMessage());
}

}  // namespace Zorvik::LocalData
