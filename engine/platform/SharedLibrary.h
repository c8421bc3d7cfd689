// A shared library opened while the game runs, for what only some runs need (the window and sound
// library, the HTTP client): a headless start does not pay for loading them and everything they
// pull in, and a library that is missing is an error to report, not a game that cannot start.
// An opened library stays loaded until the process ends: libraries that start threads or leave
// exit handlers cannot be unloaded safely.
#pragma once

#include <string>

#include "engine/core/Result.h"

namespace Engine {

class SharedLibrary {
public:
    // file: a soname ("libcurl.so.4", looked up as the system loader does) or a path.
    static Result<SharedLibrary> Open(const std::string& file);

    const std::string& File() const { return file_; }

    // Fills a table of functions by their exported names; the first name missing makes every
    // later Bind do nothing and is the table's error.
    class Binder {
    public:
        explicit Binder(const SharedLibrary& library) : library_(library) {}

        template <typename Function>
        void operator()(Function& slot, const char* name) {
            slot = reinterpret_cast<Function>(Find(name));
        }

        // Ok when every name was found.
        Status Outcome() const;

    private:
        void* Find(const char* name);

        const SharedLibrary& library_;
        std::string missing_;  // the first name not found
    };

private:
    SharedLibrary(std::string file, void* handle) : file_(std::move(file)), handle_(handle) {}

    std::string file_;
    void* handle_;  // dlopen's handle, never closed
};

}  // namespace Engine
