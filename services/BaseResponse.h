// The record of operations that only report success; every server area names it as its own.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services {

struct BaseResponse {
    bool isSuccess = false;
    std::optional<std::string> errorMessage;  // absent unless a failure set it

    BaseResponse() = default;
    explicit BaseResponse(bool success) : isSuccess(success) {}
    explicit BaseResponse(std::string error) : errorMessage(std::move(error)) {}
    // A text literal is an error text, never a flag.
    explicit BaseResponse(const char* error) : BaseResponse(std::string(error)) {}
};

}  // namespace Zorvik::Services
