// Answer of the device report and the push-token binding: a message built from the raw answer.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Login {

struct BindInfo {
    std::optional<std::string> message;
    int response_code = 0;  // never filled by the client

    BindInfo() = default;
    // isSuccess is not stored.
    BindInfo(bool /*isSuccess*/, std::string text) : message(std::move(text)) {}
};

}  // namespace Zorvik::Services::Login
