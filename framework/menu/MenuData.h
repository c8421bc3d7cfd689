// Values handed to a menu or popup when it is shown: any types, in the caller's order.
#pragma once

#include <any>
#include <vector>

namespace Quillfen::Menu {

using MenuData = std::vector<std::any>;

}  // namespace Quillfen::Menu
