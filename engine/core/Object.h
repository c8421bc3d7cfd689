// Base of scene objects and components: a life token that weak handles and bound callbacks watch.
#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)), instanceId_(NextInstanceId()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Watched by weak handles: expires when this object is freed.
    std::weak_ptr<const void> LifeToken() const { return life_; }
    // Unique per object in this process; also the creation order.
    std::uint64_t InstanceId() const { return instanceId_; }

private:
    static std::uint64_t NextInstanceId() {
        static std::uint64_t next = 1;
        return next++;
    }

    std::shared_ptr<char> life_;
    std::uint64_t instanceId_;
};

}  // namespace Engine
