// The device's hardware as the device report sends it, read from the operating system.
#pragma once

#include <string>

namespace Zorvik::Services::Login {

struct DeviceInfo {
    std::string uid;  // stable per machine and game; the machine id is not sent as is
    std::string deviceModel;
    std::string operatingSystem;  // name and version
    std::string processorType;
    int processorCount = 0;
    int processorFrequency = 0;  // MHz
    int systemMemorySize = 0;    // MB
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceType;  // graphics interface kind in use
    std::string graphicsDeviceName;
    int graphicsMemorySize = 0;  // MB

    static DeviceInfo Current();
};

}  // namespace Zorvik::Services::Login
