// Runs a game callback; an exception it throws is written to the log and the frame goes on.
#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace Engine {

template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine
