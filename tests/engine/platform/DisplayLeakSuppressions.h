// For test programs that open windows and GL contexts. The leak checker ignores the one-time
// allocations the session bus keeps until exit, and the GL driver stays loaded to the end so
// the leak checker still sees its own pointers to what it allocated once (unloaded, they would
// read as leaks). Include in one source file of the program only.
#pragma once

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n";
}

namespace Engine::Testing {

// Marks every loaded GL driver module as never to be unloaded. Call once a context exists.
inline void PinDisplayDrivers() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> paths;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find("/dri/") != std::string::npos || path.find("libgallium") != std::string::npos ||
            path.find("libGLX_mesa") != std::string::npos || path.find("libLLVM") != std::string::npos) {
            paths.insert(path);
        }
    }
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace Engine::Testing
