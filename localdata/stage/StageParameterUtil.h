// Value names of stage definition keys ("ConesData"), cached.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localdata/stage/EnumNameTable.h"
#include "localdata/stage/StageParameter.h"

namespace Zorvik::Stage {

class StageParameterUtil {
public:
    static const std::string& AsString(StageParameter parameter);
    static std::optional<StageParameter> Parse(std::string_view text);
    // As Parse, but a value name matches with case ignored.
    static std::optional<StageParameter> Convert(std::string_view text);
};

template <>
struct EnumParse<StageParameter> {
    static std::optional<StageParameter> Parse(std::string_view text) { return StageParameterUtil::Convert(text); }
};

}  // namespace Zorvik::Stage
