// The device's system memory size, which picks the graphics tier of fresh default settings.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::LocalData {

class DeviceMemory {
public:
    // Total system memory (MB): the override when set, else MemTotal of /proc/meminfo
    // (0 when it cannot be read).
    static int SystemMemorySize();
    // Test hook: pretend the device has this much memory (MB); nullopt reads the machine again.
    static void SetOverride(std::optional<int> megabytes);

    // MemTotal of a /proc/meminfo text in MB, or nullopt when the line is missing.
    static std::optional<int> ParseMemInfo(const std::string& text);
};

}  // namespace Zorvik::LocalData
