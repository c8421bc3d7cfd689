// A loopback HTTP server that answers every request, whatever its method and path, with the one
// status and body set last: the server side of the service response fuzzing.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Zorvik::Fuzz {

class AnswerServer {
public:
    AnswerServer();
    ~AnswerServer();
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetAnswer(int status, std::string body);

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 200;  // HTTP status of every answer
    std::string body_;  // body of every answer
};

}  // namespace Zorvik::Fuzz
