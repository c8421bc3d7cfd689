// Weak handle to an interface implemented by a scene component: reads empty once the component
// is destroyed (or has been asked to be). An implementer that is no engine object is trusted to
// outlive its registration.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quillfen::Utility {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) : ptr_(target) {
        if (const auto* object = dynamic_cast<const Engine::Object*>(target)) {
            life_ = object->LifeToken();
            watched_ = true;
            component_ = dynamic_cast<const Engine::Component*>(object);
        }
    }

    // The target, or null once it is gone or being destroyed.
    I* Get() const {
        if (!ptr_) return nullptr;
        if (watched_ && life_.expired()) return nullptr;
        if (component_ && component_->IsDestroying()) return nullptr;
        return ptr_;
    }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Same target, alive or not (for removal by identity).
    bool Names(const I* target) const { return ptr_ == target; }

private:
    I* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
    bool watched_ = false;
    const Engine::Component* component_ = nullptr;  // read only while life_ holds
};

}  // namespace Quillfen::Utility
