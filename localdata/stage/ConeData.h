// A cone placement read from a stage definition.
#pragma once

#include "localdata/stage/IConeData.h"

namespace Zorvik::Stage {

class ConeData final : public IConeData {
public:
    ConeData(Engine::Vector3 position, Engine::Vector3 rotation, bool isClockwise)
        : position_(position), rotation_(rotation), isClockwise_(isClockwise) {}

    Engine::Vector3 position() const override { return position_; }
    Engine::Vector3 rotation() const override { return rotation_; }
    bool IsClockwise() const override { return isClockwise_; }
    void SetPosition(Engine::Vector3 value) { position_ = value; }
    void SetRotation(Engine::Vector3 value) { rotation_ = value; }
    void SetIsClockwise(bool value) { isClockwise_ = value; }

private:
    Engine::Vector3 position_;  // world position (m)
    Engine::Vector3 rotation_;  // Euler angles (degrees)
    bool isClockwise_ = false;  // required side
};

}  // namespace Zorvik::Stage
