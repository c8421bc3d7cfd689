#include "driving/core/ResetManager.h"

#include "driving/core/RunOrder.h"

namespace Zorvik::Core {

void ResetManager::ResetGame() { Reset.Invoke(); }

void ResetManager::OnReset() { Reset.Invoke(); }

int ResetManager::ExecutionOrder() const { return RunOrder::ResetHub; }

void ResetManager::Awake() { instance_ = this; }

void ResetManager::BindResetButton(Engine::Event<>& released) {
    resetBtn.Disconnect();
    resetBtn = released.Subscribe(*this, [this] { OnReset(); });
}

void ResetManager::OnDestroy() {
    Reset.Clear();
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace Zorvik::Core
