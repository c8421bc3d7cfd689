// One competition track, asked for by its id.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Competition::LevelSelector {

struct GetCompTrackResponse {
    int id = 0;
    std::optional<std::string> city;
    std::optional<std::string> location;
    std::optional<std::string> errorMessage;

    GetCompTrackResponse() = default;
    explicit GetCompTrackResponse(std::string error) : errorMessage(std::move(error)) {}
};

}  // namespace Zorvik::Services::Competition::LevelSelector
