// Resizes a list held by a data asset (editor tooling of the asset's lists).
#pragma once

#include <cstddef>
#include <vector>

namespace Quillfen::Utility {

class ScriptableObjectExtension {
public:
    // Cuts the list to count entries, or pads it with empty entries up to count. The asset owning
    // the list is named for the caller's sake; nothing here needs it.
    template <class T, class Asset>
    static void ChangeListCount(const Asset& /*asset*/, std::size_t count, std::vector<T>& list) {
        list.resize(count);
    }
};

}  // namespace Quillfen::Utility
