/*
 * Keeps a base address and a list of default headers, and turns a call into a request for the
 * runtime's HttpTransfers module. Send resolves the path, adds the headers and returns the task
 * that Start gives it; nothing here waits for the network.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpTransfers.h"

namespace Engine::Net {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char above
               // 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

HttpClient::HttpClient(std::string baseAddress) : baseAddress_(std::move(baseAddress)) {}

bool HttpClient::HasHeader(std::string_view name) const { return Header(name).has_value(); }

std::optional<std::string> HttpClient::Header(std::string_view name) const {
    for (const auto& [n, v] : headers_) {
        // With duplicate names the first one added wins.
        if (SameName(n, name)) return v;
    }
    return std::nullopt;
}

void HttpClient::AddHeader(std::string name, std::string value) {
    // Appends without replacing: to change a header, call RemoveHeader first, which drops all
    // entries of that name.
    headers_.emplace_back(std::move(name), std::move(value));
}

bool HttpClient::RemoveHeader(std::string_view name) {
    const auto before = headers_.size();
    std::erase_if(headers_, [&](const auto& h) { return SameName(h.first, name); });
    return headers_.size() != before;
}

std::string HttpClient::Resolve(std::string_view relativePath) const {
    if (baseAddress_.empty()) return std::string(relativePath);
    std::string url = baseAddress_;
    if (url.back() != '/' && !relativePath.empty() && relativePath.front() != '/') url += '/';
    // Avoids a double slash: "api/" with "/users" gives "api/users", as does "api" with "users".
    // An empty path leaves the base as it is.
    if (url.back() == '/' && !relativePath.empty() && relativePath.front() == '/') relativePath.remove_prefix(1);
    url += relativePath;
    return url;
}

Task<HttpResponse> HttpClient::Send(std::string method, std::string relativePath, HttpContent content) const {
    HttpTransfers::Request request{std::move(method), Resolve(relativePath), headers_, std::move(content)};
    return Runtime::Current().Module<HttpTransfers>().Start(std::move(request));
}

}  // namespace Engine::Net
