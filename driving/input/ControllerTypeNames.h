// The name table of the control schemes, in enumeration order, for dropdowns and parsing.
#pragma once

#include <array>

#include "framework/utility/EnumTraits.h"
#include "localdata/ControllerType.h"

namespace Quillfen::Utility {

template <>
struct EnumTraits<Zorvik::ControllerType> {
    using E = Zorvik::ControllerType;
    static constexpr std::array<EnumMember<E>, 5> members{{
        {E::Accelerator, "Accelerator"},
        {E::SteeringWheel, "SteeringWheel"},
        {E::DPad, "DPad"},
        {E::JoyStick, "JoyStick"},
        {E::Keyboard, "Keyboard"},
    }};
};

}  // namespace Quillfen::Utility
