#include "framework/menu/TransitionState.h"

#include <vector>

#include "engine/core/Awaitables.h"
#include "engine/core/Ref.h"
#include "framework/menu/ITransition.h"

namespace Quillfen::Menu {

Engine::Task<bool> TransitionState::In() { return Run(true); }

Engine::Task<bool> TransitionState::Out() { return Run(false); }

// In and Out are mirror images: `in` is the requested state.
Engine::Task<bool> TransitionState::Run(bool in) {
    if (shouldActive == in) co_return false;
    shouldActive = in;
    Engine::Ref<TransitionState> self(this);
    co_await Engine::EndOfFrame();
    // The menu may be gone by the end of the frame.
    if (!self) co_return false;
    if (currentActive == in || shouldActive != in) co_return false;
    co_await RunTransitions(in);
    if (!self) co_return false;
    currentActive = in;
    if (shouldActive == in) co_return true;
    // The opposite was asked while the animation ran: carry it out now.
    shouldActive = in;
    co_await Run(!in);
    co_return false;
}

Engine::Task<void> TransitionState::RunTransitions(bool in) {
    std::vector<Engine::Task<void>> running;
    for (ITransition* transition : gameObject().GetComponentsInChildren<ITransition>(true)) {
        running.push_back(in ? transition->In() : transition->Out());
    }
    return Engine::WhenAll(std::move(running));
}

}  // namespace Quillfen::Menu
