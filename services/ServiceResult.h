// What every server operation yields: the response record (absent on a token rejection) and the
// HTTP status code.
#pragma once

#include <optional>

namespace Zorvik::Services {

template <class R>
struct ServiceResult {
    std::optional<R> record;
    int status = 0;  // HTTP status code; 401 on a token rejection, 410 when no usable answer came
};

}  // namespace Zorvik::Services
