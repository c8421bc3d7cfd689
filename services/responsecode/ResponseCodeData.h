// Title and description texts of application response codes, one JSON text resource per code
// under "data/responsemessage", loaded on first use and cached for the life of the process.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/responsecode/ApplicationResponseCode.h"
#include "services/responsecode/ResponseParameter.h"

namespace Zorvik::ResponseCode {

class ResponseCodeData {
public:
    static constexpr const char* responseMessageBundlePath = "data/responsemessage";

    // The code's text for the parameter; the empty text when its key is missing; absent when the
    // code has no readable resource (nothing is cached then).
    static std::optional<std::string> GetResponseMessageString(ApplicationResponseCode id,
                                                               ResponseParameter responseParameter);
    // The parsed resource of the code, absent when there is none or it cannot be read.
    static std::optional<nlohmann::json> LoadResponseMessageData(ApplicationResponseCode id);
    static const std::string& LocalizedResponseMessageBundlePath();

    // The resource name of a code: its enumeration name, or its decimal digits.
    static std::string ResourceName(ApplicationResponseCode id);

private:
    static std::map<int, nlohmann::json>& Cache();
};

}  // namespace Zorvik::ResponseCode
