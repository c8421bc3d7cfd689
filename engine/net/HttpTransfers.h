// The runtime's HTTP transfer engine: one libcurl multi handle advanced once a frame (and on
// demand), completing each request's task on the main thread.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Promise.h"
#include "engine/core/Result.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"

namespace Engine::Net {

struct CurlLibrary;

// Time-outs of every request (settings; ZORVIK_HTTP_CONNECT_TIMEOUT and ZORVIK_HTTP_TIMEOUT in
// seconds override the defaults) and the HTTP library, loaded at the first request.
struct HttpSettings {
    double connectTimeoutSeconds = 10.0;         // s
    double totalTimeoutSeconds = 30.0;           // s
    std::string clientLibrary = "libcurl.so.4";  // a soname or a path
};

class HttpTransfers : public RuntimeModule {
public:
    explicit HttpTransfers(Runtime& runtime);
    ~HttpTransfers() override;

    HttpSettings& Settings() { return settings_; }

    struct Request {
        std::string method;
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        HttpContent content;
    };
    // Without the HTTP library every request fails with an HttpError saying why (logged once).
    Task<HttpResponse> Start(Request request);

    std::size_t ActiveCount() const { return active_.size(); }
    // Advances transfers; waits up to timeout for network activity first (tests, tools).
    void Pump(std::chrono::milliseconds timeout = std::chrono::milliseconds(0));

    int Order() const override { return -100; }
    void PollInput() override { Pump(); }

private:
    struct Transfer;
    Status EnsureLibrary();
    void Finish(void* easy, int code);

    HttpSettings settings_;
    const CurlLibrary* curl_ = nullptr;        // loaded at the first request
    std::optional<std::string> libraryError_;  // why it could not be, once tried
    void* multi_ = nullptr;                    // CURLM*
    std::map<void*, std::unique_ptr<Transfer>> active_;
};

}  // namespace Engine::Net
