// A page of the garage that the garage prepares once it starts.
#pragma once

namespace Zorvik::Menu {

class IModification {
public:
    virtual ~IModification() = default;
    virtual void Init() = 0;
};

}  // namespace Zorvik::Menu
