// A plain TCP connection to the backend for what an HTTP client library will not send: forged,
// oversized, trickled or duplicated headers, and connections that are held open.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace Zorvik::Backend::Test {

class RawSocket {
public:
    explicit RawSocket(int port, const char* address = "127.0.0.1") : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, address, &to.sin_addr);
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool Connected() const { return connected_; }
    // False once the server has closed the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    // What arrives until the server closes or `wait` passes with nothing new.
    std::string Receive(std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
        std::string got;
        while (ReceiveMore(got, wait)) {
        }
        return got;
    }
    // Reads one answer's head and a body of Content-Length bytes (no close needed).
    std::string ReceiveAnswer(std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
        std::string got;
        while (true) {
            const auto headEnd = got.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const auto length = got.find("Content-Length: ");
                const std::size_t body = length == std::string::npos ? 0 : std::stoul(got.substr(length + 16));
                if (got.size() >= headEnd + 4 + body) return got;
            }
            if (!ReceiveMore(got, wait)) return got;
        }
    }
    bool Closed() const { return closed_; }

private:
    // Appends what arrives next to `got`; false when `wait` passes with nothing or the server closed.
    bool ReceiveMore(std::string& got, std::chrono::milliseconds wait) {
        char buffer[4096];
        pollfd ready{fd_, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return false;
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        got.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int fd_;
    bool connected_ = false;
    bool closed_ = false;
};

}  // namespace Zorvik::Backend::Test
