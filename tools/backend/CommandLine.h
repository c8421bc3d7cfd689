// Reads the backend's command line into its settings.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "tools/backend/BackendOptions.h"

namespace Zorvik::Backend {

class CommandLine {
public:
    // Arguments without the program name. An error text for an unknown option, a missing or bad
    // value, or no --db.
    static Engine::Result<BackendOptions> Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
    // True when the arguments ask for the usage (--help or -h anywhere).
    static bool AsksForHelp(const std::vector<std::string>& arguments);
};

}  // namespace Zorvik::Backend
