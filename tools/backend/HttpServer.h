// The backend's HTTP/1.1 server: keep-alive connections served by a few worker threads, each
// with routes of its own (so each can hold its own database connection), and the limits a
// server on the network needs: header size and count, body size, a deadline for a whole
// request, and a bound on open connections (a full house is refused at once with 503).
// Requests reach the routes as httplib::Request values, which the handlers already read.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Zorvik::Backend {

// The routes of one worker: method and path pattern (a regex over the decoded path) to handler.
class Router {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    void Get(const std::string& pattern, Handler handler) { Add("GET", pattern, std::move(handler)); }
    void Post(const std::string& pattern, Handler handler) { Add("POST", pattern, std::move(handler)); }
    void Put(const std::string& pattern, Handler handler) { Add("PUT", pattern, std::move(handler)); }
    // Answers what no route takes (status already set: 404, 400, 413, 431); fills body and logs.
    void SetRefusal(Handler handler) { refusal_ = std::move(handler); }

    void Dispatch(httplib::Request& request, httplib::Response& response) const;
    void Refuse(const httplib::Request& request, httplib::Response& response) const;

private:
    struct Route {
        std::string method;
        std::string exact;  // the path itself when the pattern has no regex syntax
        std::regex pattern;
        Handler handler;
    };
    void Add(std::string method, const std::string& pattern, Handler handler);

    std::vector<Route> routes_;
    Handler refusal_;
};

struct HttpLimits {
    std::size_t maxHeaderBytes = 16 * 1024;             // request line and headers together (bytes)
    std::size_t maxHeaderCount = 100;                   // header fields
    std::size_t maxBodyBytes = 64 * 1024;               // body after decoding (bytes)
    std::chrono::milliseconds requestDeadline{10'000};  // from waiting for a request to having all of it
    std::size_t maxConnections = 1024;                  // open at once; more are refused with 503
    int backlog = 1024;                                 // listen queue (connections)
};

class HttpServer {
public:
    // workers: threads, each dispatching to its own router; routers are filled before Listen.
    HttpServer(int workers, HttpLimits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int Workers() const;
    // Binds host:port (0: a free port) without sharing it with another program; the bound port.
    // routerOf gives the routes of a worker for this port.
    Engine::Result<int> Listen(const std::string& host, int port, std::function<Router&(int worker)> routerOf);
    void Run();   // starts the workers
    void Stop();  // stops accepting and ends every connection

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Zorvik::Backend
