// Keeps secrets out of the log: e-mail addresses, ID tokens and the values of secret JSON keys
// ("token", "email", "code", ...) in any text that is about to be written are replaced by a mask.
#pragma once

#include <string>
#include <string_view>

namespace Zorvik::Services {

class LogMask {
public:
    static constexpr std::string_view Mask = "***";

    // The text with every secret it holds masked; everything else unchanged.
    static std::string Text(std::string_view text);
};

}  // namespace Zorvik::Services
