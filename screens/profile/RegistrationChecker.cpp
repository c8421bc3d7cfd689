/*
 * Gathers the form's fields once at the start and listens to two events of each. A change
 * re-checks the whole form and switches the proceed button; an end of editing shows that field's
 * message if it is invalid. The check leaves the first invalid field in failedForm, where
 * OnProceed picks it up. All messages share one label, which timers hide again.
 */
#include "screens/profile/RegistrationChecker.h"

#include "engine/core/Awaitables.h"
#include "engine/core/GameObject.h"

namespace Zorvik::Menu {

void RegistrationChecker::OnEnable() { DisableDebugger(); }

void RegistrationChecker::Start() {
    // The fields are the checker's children and grandchildren, in scene order.
    auto visit = [this](Engine::GameObject& object) {
        // The list is filled only here, so a field that is inactive now stays out of the check
        // even if it is shown later.
        if (!object.ActiveInHierarchy()) return;
        IRegistrationForm* form = object.GetComponent<IRegistrationForm>();
        if (!form) return;
        registrationFormsList.emplace_back(form);
        form->OnChangedValue().Subscribe(*this, [this] { OnValueChanged(); });
        // The handler keeps a reference it can test rather than the bare pointer, and does nothing
        // once the field is gone.
        Quillfen::Utility::InterfaceRef<IRegistrationForm> ref(form);
        form->OnEndEdit().Subscribe(*this, [this, ref] {
            if (IRegistrationForm* field = ref.Get()) DisplayMessage(*field);
        });
    };
    for (const auto& child : gameObject().Children()) {
        visit(*child);
        for (const auto& grandchild : child->Children()) visit(*grandchild);
    }
    // Sets the button's first state, before any field has changed.
    OnValueChanged();
    if (auto* button = proceedBtn.Get()) button->ButtonUp.Subscribe(*this, [this] { OnProceed(); });
}

bool RegistrationChecker::IsAllRegistrationFromValid() {
    for (const auto& ref : registrationFormsList) {
        IRegistrationForm* form = ref.Get();
        if (form && !form->isValid()) {
            // Written only on failure: after a passing check it still holds the earlier field, so
            // read it only when the result was false.
            failedForm = form;
            return false;
        }
    }
    return true;
}

void RegistrationChecker::OnValueChanged() {
    Quillfen::Input::Button* button = proceedBtn.Get();
    if (!button) return;
    if (IsAllRegistrationFromValid()) {
        button->EnableInput();
    } else {
        button->DisableInput();
    }
}

void RegistrationChecker::DisplayMessage(IRegistrationForm& form) {
    if (!form.isValid()) ShowMessage(form.ValidationMessage(), kEndEditMessageSeconds);
}

void RegistrationChecker::OnProceed() {
    // This check also refreshes failedForm, so the message belongs to the field that is invalid
    // now.
    if (IsAllRegistrationFromValid()) return;
    if (IRegistrationForm* form = failedForm.Get()) ShowMessage(form->ValidationMessage(), kProceedMessageSeconds);
}

void RegistrationChecker::ShowMessage(const std::string& text, float seconds) {
    Engine::UI::Text* label = debuggerText.Get();
    if (!label) return;
    label->SetText(text);
    label->gameObject().SetActive(true);
    DisableDebuggerWithDelay(seconds);
}

void RegistrationChecker::DisableDebugger() {
    if (auto* label = debuggerText.Get()) label->gameObject().SetActive(false);
}

void RegistrationChecker::DisableDebuggerWithDelay(float delay) { (void)HideAfter(delay); }

Engine::Task<void> RegistrationChecker::HideAfter(float seconds) {
    // The checker may be destroyed during the delay; self tells whether it still exists.
    Engine::Ref<RegistrationChecker> self(this);
    co_await Engine::Delay(seconds);
    // Each message has its own timer; the first to end hides the label.
    if (self) DisableDebugger();
}

}  // namespace Zorvik::Menu
