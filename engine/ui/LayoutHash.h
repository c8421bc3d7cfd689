// Folds the values a layout depends on into one number, so a pass can tell that nothing changed
// since the last one (FNV-1a over the values' bits).
#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

class LayoutHash {
public:
    LayoutHash& Add(std::uint64_t v) {
        value_ = (value_ ^ v) * 1099511628211ull;
        return *this;
    }
    LayoutHash& Add(float v) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    // Two floats' bits in one step.
    LayoutHash& Add(float a, float b) {
        return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) |
                   static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(b)) << 32);
    }
    LayoutHash& Add(Vector2 v) { return Add(v.x, v.y); }
    LayoutHash& Add(Color c) { return Add(c.r, c.g).Add(c.b, c.a); }
    LayoutHash& Add(bool v) { return Add(static_cast<std::uint64_t>(v ? 1 : 2)); }
    LayoutHash& Add(int v) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    LayoutHash& Add(const void* p) { return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ull;
};

}  // namespace Engine::UI
