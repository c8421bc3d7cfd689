// Value names of stage ids ("STG101"), cached, and the reverse reading of a name or a number.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "localdata/stage/EnumNameTable.h"
#include "localdata/stage/StageId.h"

namespace Zorvik::Stage {

class StageIdUtil {
public:
    // The value name; an id without a name is written as its number.
    static const std::string& AsString(StageId id);
    // A value name (exact case) or a decimal number, surrounding spaces ignored.
    static std::optional<StageId> Parse(std::string_view text);
    // As Parse, but a value name matches with case ignored ("stg101").
    static std::optional<StageId> Convert(std::string_view text);
    // Every named value in declaration order.
    static std::span<const StageId> Values();
};

template <>
struct EnumParse<StageId> {
    static std::optional<StageId> Parse(std::string_view text) { return StageIdUtil::Convert(text); }
};

}  // namespace Zorvik::Stage
