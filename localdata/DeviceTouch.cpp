#include "localdata/DeviceTouch.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace Zorvik::LocalData {
namespace {

std::optional<bool>& Override() {
    static std::optional<bool> present;
    return present;
}

constexpr unsigned long kInputPropDirect = 1ul << 1;  // INPUT_PROP_DIRECT: input lands on the display

// The lowest word of a "B: NAME=hex hex ..." bitmap line (the bits of the smallest numbers).
unsigned long LowestWord(std::string_view value) {
    const std::size_t space = value.find_last_of(' ');
    if (space != std::string_view::npos) value.remove_prefix(space + 1);
    unsigned long word = 0;
    std::from_chars(value.data(), value.data() + value.size(), word, 16);
    return word;
}

}  // namespace

bool DeviceTouch::HasTouchScreen() {
    if (Override()) return *Override();
    std::ifstream file("/proc/bus/input/devices");
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseInputDevices(text.str());
}

void DeviceTouch::SetOverride(std::optional<bool> present) { Override() = present; }

bool DeviceTouch::ParseInputDevices(const std::string& text) {
    // Blocks of lines separated by an empty line, one per device.
    bool direct = false;
    bool absolute = false;
    std::istringstream lines(text + "\n\n");
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            if (direct && absolute) return true;
            direct = absolute = false;
            continue;
        }
        const std::string_view view(line);
        if (view.starts_with("B: PROP=")) direct = (LowestWord(view.substr(8)) & kInputPropDirect) != 0;
        if (view.starts_with("B: ABS=")) absolute = LowestWord(view.substr(7)) != 0;
    }
    return false;
}

}  // namespace Zorvik::LocalData
