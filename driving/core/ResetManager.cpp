/*
 * Passes a restart request, made from code or by releasing the button, on to the Reset
 * subscribers; the hub is reachable statically from Awake until OnDestroy.
 */
#include "driving/core/ResetManager.h"

#include "driving/core/RunOrder.h"
#include "framework/input/Button.h"

namespace Zorvik::Core {

void ResetManager::ResetGame() { Reset.Invoke(); }

void ResetManager::OnReset() { Reset.Invoke(); }

int ResetManager::ExecutionOrder() const { return RunOrder::ResetHub; }

void ResetManager::Awake() { instance_ = this; }

void ResetManager::Start() {
    if (Quillfen::Input::Button* button = resetBtn.Get()) button->ButtonUp.Subscribe(*this, [this] { OnReset(); });
}

void ResetManager::OnDestroy() {
    Reset.Clear();
    // Another hub may have registered itself since, and its pointer must survive.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace Zorvik::Core
