// One competition, asked for by its id.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Competition {

struct GetCompetitionByIdResponse {
    int id = 0;
    std::optional<std::string> event_name;
    std::optional<std::string> date_start;  // server's notation
    std::optional<std::string> date_end;
    std::optional<std::string> errorMessage;

    GetCompetitionByIdResponse() = default;
    explicit GetCompetitionByIdResponse(std::string error) : errorMessage(std::move(error)) {}
};

}  // namespace Zorvik::Services::Competition
