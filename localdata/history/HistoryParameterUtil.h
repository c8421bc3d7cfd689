// Value names of history entry keys ("RaceDate"), cached.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localdata/history/HistoryParameter.h"
#include "localdata/stage/EnumNameTable.h"

namespace Zorvik::History {

class HistoryParameterUtil {
public:
    static const std::string& AsString(HistoryParameter parameter);
    static std::optional<HistoryParameter> Parse(std::string_view text);
    // As Parse, but a value name matches with case ignored.
    static std::optional<HistoryParameter> Convert(std::string_view text);
};

}  // namespace Zorvik::History

namespace Zorvik::Stage {

template <>
struct EnumParse<History::HistoryParameter> {
    static std::optional<History::HistoryParameter> Parse(std::string_view text) {
        return History::HistoryParameterUtil::Convert(text);
    }
};

}  // namespace Zorvik::Stage
