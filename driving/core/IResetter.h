// Role of every part that a restart puts back to the start of a run.
#pragma once

namespace Zorvik::Core {

class IResetter {
public:
    virtual ~IResetter() = default;
    virtual void OnReset() = 0;
};

}  // namespace Zorvik::Core
