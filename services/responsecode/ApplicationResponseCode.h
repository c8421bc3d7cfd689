// Application response codes of the server; other integer values are codes too, without a name.
#pragma once

namespace Zorvik::ResponseCode {

enum class ApplicationResponseCode : int { NONE = 0, Code1 = 1, Code100 = 100, Code201 = 201 };

}  // namespace Zorvik::ResponseCode
