// Names of HTTP status codes as the error texts show them ("NotFound"); codes without a name are
// named by their decimal digits.
#pragma once

#include <string>

namespace Zorvik {

std::string HttpStatusName(int status);

}  // namespace Zorvik
