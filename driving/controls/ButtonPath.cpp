/*
 * Passes the button's release on as ButtonPressed, with Path as it stands then.
 */
#include "driving/controls/ButtonPath.h"

namespace Zorvik::Input {

void ButtonPath::Start() {
    ButtonUp.Subscribe(*this, [this] { ButtonPressed.Invoke(Path); });
}

}  // namespace Zorvik::Input
