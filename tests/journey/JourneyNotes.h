// What one life of the game saw and the next must find again (the car chosen, the time driven):
// a few named texts kept in a file of the journey's folder, since each life is its own process.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Zorvik::Journey {

class JourneyNotes {
public:
    explicit JourneyNotes(std::filesystem::path file) : file_(std::move(file)) {}

    void Set(const std::string& name, const std::string& value);
    // The noted text, or "" when nothing was noted under the name.
    std::string Get(const std::string& name) const;

private:
    std::map<std::string, std::string> Read() const;

    std::filesystem::path file_;  // one "name=value" line per note
};

}  // namespace Zorvik::Journey
