// Logs a settings or modification save that failed, so that a full disk or a read-only folder is
// told instead of lost quietly; the screen goes on with the changed value.
#pragma once

#include <string_view>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace Zorvik::Screens {

inline void LogFailedSave(const Engine::Status& status, std::string_view what) {
    if (!status.Ok()) Engine::Log::Error(std::string(what) + " could not be saved: " + status.ErrorMessage());
}

}  // namespace Zorvik::Screens
