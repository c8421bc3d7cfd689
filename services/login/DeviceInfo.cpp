#include "services/login/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace Zorvik::Services::Login {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The value after "key<spaces>:" of the first such line of /proc/cpuinfo.
std::string CpuInfo(std::string_view key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        return value;
    }
    return {};
}

// Ordered key=value text of /etc/os-release.
std::string OsReleaseValue(std::string_view key) {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(std::string(key) + "=", 0) != 0) continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// 64-bit FNV-1a, as hexadecimal text.
std::string Fnv1a(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

}  // namespace

DeviceInfo DeviceInfo::Current() {
    DeviceInfo info;
    std::string machineId = FirstLine("/etc/machine-id");
    if (machineId.empty()) machineId = FirstLine("/var/lib/dbus/machine-id");
    // An application-specific digest: the machine id itself stays on the machine.
    info.uid = machineId.empty() ? std::string() : Fnv1a("zorvik:" + machineId);

    utsname names{};
    const bool haveNames = ::uname(&names) == 0;
    info.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.deviceModel.empty() && haveNames) info.deviceModel = names.machine;
    const std::string distribution = OsReleaseValue("PRETTY_NAME");
    const std::string kernel = haveNames ? std::string(names.sysname) + " " + names.release : std::string("Linux");
    info.operatingSystem = distribution.empty() ? kernel : kernel + " " + distribution;

    info.processorType = CpuInfo("model name");
    if (info.processorType.empty() && haveNames) info.processorType = names.machine;
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    info.processorCount = cores > 0 ? static_cast<int>(cores) : 0;
    const std::string maxKhz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (!maxKhz.empty()) {
        info.processorFrequency = static_cast<int>(std::strtoll(maxKhz.c_str(), nullptr, 10) / 1000);
    } else {
        info.processorFrequency = static_cast<int>(std::lround(std::strtod(CpuInfo("cpu MHz").c_str(), nullptr)));
    }
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0) {
        info.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    // No graphics device is opened for the report: its kind is named as none, the rest unknown.
    info.graphicsDeviceType = "Null";
    info.graphicsDeviceVendor = "Unknown";
    info.graphicsDeviceName = "Unknown";
    if (info.deviceModel.empty()) info.deviceModel = "Unknown";
    if (info.processorType.empty()) info.processorType = "Unknown";
    return info;
}

}  // namespace Zorvik::Services::Login
