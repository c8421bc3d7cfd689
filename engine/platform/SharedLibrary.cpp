/*
 * Wraps dlopen and dlsym so that a missing library or function becomes an error value with a
 * readable message.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

Result<SharedLibrary> SharedLibrary::Open(const std::string& file) {
    // Local: the library's names do not take part in resolving anyone else's.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return Error{"cannot load " + file + (why ? std::string(": ") + why : std::string())};
    }
    return SharedLibrary(file, handle);
}

// Remembers only the first missing name; from then on it returns null without searching, so
// Outcome reports that first failure.
void* SharedLibrary::Binder::Find(const char* name) {
    if (!missing_.empty()) return nullptr;
    void* found = dlsym(library_.handle_, name);
    if (!found) missing_ = name;
    return found;
}

Status SharedLibrary::Binder::Outcome() const {
    if (missing_.empty()) return {};
    return Error{library_.file_ + " has no " + missing_ + " (too old a version?)"};
}

}  // namespace Engine
