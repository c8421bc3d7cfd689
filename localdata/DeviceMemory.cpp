/*
 * Reports the memory size from an override or, without one, by parsing /proc/meminfo on each call.
 * An unreadable file and a text that does not parse both end as 0.
 */
#include "localdata/DeviceMemory.h"

#include <sstream>

#include "engine/core/Files.h"

namespace Zorvik::LocalData {
namespace {

std::optional<int>& Override() {
    static std::optional<int> megabytes;
    return megabytes;
}

}  // namespace

int DeviceMemory::SystemMemorySize() {
    if (Override()) return *Override();
    auto text = Engine::Files::Read("/proc/meminfo");
    if (!text.Ok()) return 0;
    return ParseMemInfo(text.Value()).value_or(0);
}

void DeviceMemory::SetOverride(std::optional<int> megabytes) { Override() = megabytes; }

std::optional<int> DeviceMemory::ParseMemInfo(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        std::istringstream fields(line.substr(9));
        long long kilobytes = 0;
        std::string unit;
        if (!(fields >> kilobytes) || kilobytes < 0) return std::nullopt;
        fields >> unit;
        // The division drops the remainder: "MemTotal: 16384256 kB" gives 16000. A line without a
        // unit counts as kB, and another unit is refused.
        if (unit == "kB" || unit.empty()) return static_cast<int>(kilobytes / 1024);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Zorvik::LocalData
