// One competition of the server's list.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Competition {

// There is no default constructor, so an item is always built whole from its four values.
struct CompetitionItem {
    int id = 0;
    std::optional<std::string> event_name;
    std::optional<std::string> date_start;  // server's notation
    std::optional<std::string> date_end;

    // The texts are taken by value and moved into the fields, so temporaries passed in are not
    // copied.
    CompetitionItem(int id, std::optional<std::string> event_name, std::optional<std::string> date_start,
                    std::optional<std::string> date_end)
        : id(id), event_name(std::move(event_name)), date_start(std::move(date_start)), date_end(std::move(date_end)) {}
};

}  // namespace Zorvik::Services::Competition
