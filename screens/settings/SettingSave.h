// The screens log a failed settings save through the one helper the whole game uses.
#pragma once

#include "localdata/SaveFailure.h"

namespace Zorvik::Menu {

using LocalData::LogFailedSave;

}  // namespace Zorvik::Menu
