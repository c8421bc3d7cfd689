// A dynamic_cast kept for as long as the object it was made for lives. An object's dynamic type
// does not change while it lives, so asking again about the same live object gives the kept
// answer without walking the class hierarchy; the cast is made again for another object, or for
// one at the address of an object that has gone since. Objects that are not Engine objects have
// no life to watch and are cast every time.
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace Quillfen::Utility {

template <class To>
class KeptCast {
public:
    // dynamic_cast<To*>(from), with from a live object or null.
    template <class From>
    To* Of(From* from) {
        if (!from) return nullptr;
        if (from != from_ || !watched_ || life_.expired()) {
            from_ = from;
            to_ = dynamic_cast<To*>(from);
            const auto* object = dynamic_cast<const Engine::Object*>(from);
            watched_ = object != nullptr;
            life_ = object ? object->LifeToken() : std::weak_ptr<const void>{};
        }
        return to_;
    }

private:
    const void* from_ = nullptr;  // the object of the kept answer; compared, never read through
    To* to_ = nullptr;
    std::weak_ptr<const void> life_;  // from_'s life token
    bool watched_ = false;
};

}  // namespace Quillfen::Utility
