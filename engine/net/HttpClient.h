// HTTP client with a base address and default headers. Requests run on the runtime's transfer
// module (libcurl multi, driven by the frame loop), so every continuation runs on the main thread.
// Redirects are never followed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "engine/net/HttpContent.h"

namespace Engine::Net {

struct HttpResponse {
    int status = 0;    // HTTP status code
    std::string body;  // whole body as text
};

class HttpClient {
public:
    explicit HttpClient(std::string baseAddress = {});

    const std::string& BaseAddress() const { return baseAddress_; }
    void SetBaseAddress(std::string baseAddress) { baseAddress_ = std::move(baseAddress); }

    // Default headers, sent with every request (names compared case-insensitively).
    bool HasHeader(std::string_view name) const;
    std::optional<std::string> Header(std::string_view name) const;
    void AddHeader(std::string name, std::string value);
    bool RemoveHeader(std::string_view name);
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }

    // The address a relative path resolves to: with a base that has no trailing "/", a "/" is
    // put between; the path (query included) is taken as it is.
    std::string Resolve(std::string_view relativePath) const;

    // Fails with HttpError when no response arrived; any status is a response.
    Task<HttpResponse> Send(std::string method, std::string relativePath, HttpContent content = {}) const;
    Task<HttpResponse> Get(std::string relativePath) const { return Send("GET", std::move(relativePath)); }
    Task<HttpResponse> Post(std::string relativePath, HttpContent content) const {
        return Send("POST", std::move(relativePath), std::move(content));
    }
    Task<HttpResponse> Put(std::string relativePath, HttpContent content) const {
        return Send("PUT", std::move(relativePath), std::move(content));
    }

private:
    std::string baseAddress_;
    std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace Engine::Net
