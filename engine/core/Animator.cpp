/*
 * Stores flags by name and raises ParameterChanged, after storing, only when the value GetBool
 * reports has changed: a first set to false is silent, a first set to true is not.
 */
#include "engine/core/Animator.h"

namespace Engine {

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it != bools_.end() && it->second == value) return;
    if (it == bools_.end()) {
        it = bools_.emplace(std::string(name), value).first;
        if (!value) return;  // unset already read as false
    } else {
        it->second = value;
    }
    ParameterChanged.Invoke(it->first, value);
}

}  // namespace Engine
