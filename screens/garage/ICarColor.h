// A colour choice with its name (declared for the scene data; nothing implements it).
#pragma once

#include <string>

namespace Zorvik::Menu {

class ICarColor {
public:
    virtual ~ICarColor() = default;
    virtual std::string ColorName() const = 0;
};

}  // namespace Zorvik::Menu
