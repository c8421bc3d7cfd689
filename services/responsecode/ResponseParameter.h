// The two texts of a response code; the value names are the JSON keys.
#pragma once

namespace Zorvik::ResponseCode {

enum class ResponseParameter : int { Title = 0, Description = 1 };

}  // namespace Zorvik::ResponseCode
