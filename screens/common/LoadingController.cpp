/*
 * Activates and deactivates its own object and turns the rectangle by speed times frame time, so
 * the spin rate does not depend on the frame rate; an unset rectangle is skipped.
 */
#include "screens/common/LoadingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Zorvik::Menu {

void LoadingController::Show() { gameObject().SetActive(true); }

void LoadingController::Hide() { gameObject().SetActive(false); }

bool LoadingController::IsShown() const { return gameObject().ActiveInHierarchy(); }

void LoadingController::Update() {
    if (auto* rect = loadingRectTr.Get()) rect->transform().Rotate({0.0f, 0.0f, -rotSpeed * Engine::Time::DeltaTime()});
}

}  // namespace Zorvik::Menu
