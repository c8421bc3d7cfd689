/*
 * Runs an HTTP server on its own thread and gives each GET, POST and PUT the stored status and
 * body. SetAnswer replaces that pair under the mutex the handler also takes, so a response never
 * mixes an old status with a new body. The constructor returns only once the server is running.
 */
#include "fuzz/support/AnswerServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace Zorvik::Fuzz {

AnswerServer::AnswerServer() : server_(std::make_unique<httplib::Server>()) {
    auto answer = [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        response.status = status_;
        response.set_content(body_, "application/json");
    };
    server_->Get(".*", answer);
    server_->Post(".*", answer);
    server_->Put(".*", answer);
    server_->set_tcp_nodelay(true);
    // Stopping waits for idle kept-alive connections; keep that wait short at exit.
    server_->set_keep_alive_timeout(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The listening thread ends only after stop(), so joining first would wait forever.
AnswerServer::~AnswerServer() {
    server_->stop();
    thread_.join();
}

void AnswerServer::SetAnswer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
}

}  // namespace Zorvik::Fuzz
