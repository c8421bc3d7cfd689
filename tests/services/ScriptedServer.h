// A loopback HTTP server whose answers a test scripts per path, recording what it received
// (multipart parts in the order they were sent).
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zorvik::Services::Testing {

// The defaulted comparison covers name, value and content type, so two part lists are equal only
// when their order matches too.
struct Part {
    std::string name;
    std::string value;
    std::string contentType;
    bool operator==(const Part&) const = default;
};

struct Received {
    std::string method;
    std::string target;         // path and query as sent
    std::string authorization;  // the Authorization header, empty when absent
    // Reading an absent header gives an empty string, so this flag is what tells a missing header
    // from an empty one.
    bool hasAuthorization = false;
    std::string contentType;
    std::string body;         // raw body (not for multipart forms)
    std::vector<Part> parts;  // multipart parts in order
};

struct Answer {
    int status = 200;
    std::string body;
    int delayMs = 0;  // answers late (time-outs)
};

class ScriptedServer {
public:
    ScriptedServer() {
        server_.Get(".*",
                    [this](const httplib::Request& req, httplib::Response& res) { Handle(Record(req), req, res); });
        // With a content reader the library leaves the body unread, so the handler has to pull it
        // in itself. The lambda holds only this, so both registrations can copy it.
        auto withBody = [this](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
            Received r = Record(req);
            if (req.is_multipart_form_data()) {
                // The first callback opens a part and the second appends to the last one opened,
                // since one part's data may arrive in several pieces.
                reader(
                    [&](const httplib::MultipartFormData& part) {
                        r.parts.push_back({part.name, "", part.content_type});
                        return true;
                    },
                    [&](const char* data, std::size_t length) {
                        r.parts.back().value.append(data, length);
                        return true;
                    });
            } else {
                reader([&](const char* data, std::size_t length) {
                    r.body.append(data, length);
                    return true;
                });
            }
            // Recorded only after the whole body is read, so Requests() does not show a
            // half-filled entry.
            Handle(std::move(r), req, res);
        };
        server_.Post(".*", withBody);
        server_.Put(".*", withBody);
        server_.set_tcp_nodelay(true);
        // The system picks a free port, and binding before the thread starts means the port is
        // known when the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The wait below keeps a test's first request, or an early stop(), from arriving before
        // the loop runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ScriptedServer() {
        // stop() makes the listening call return; without it join() would wait forever.
        server_.stop();
        thread_.join();
    }
    // The handlers and the thread hold this, so a copy would leave them pointing at the other
    // object.
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    // The answer for a path (without query); unscripted paths answer 200 "{}".
    void Script(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    void ClearRequests() {
        std::lock_guard lock(mutex_);
        received_.clear();
    }
    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    static Received Record(const httplib::Request& req) {
        Received r;
        r.method = req.method;
        r.target = req.target;
        r.hasAuthorization = req.has_header("Authorization");
        r.authorization = req.get_header_value("Authorization");
        r.contentType = req.get_header_value("Content-Type");
        return r;
    }

    void Handle(Received r, const httplib::Request& req, httplib::Response& res) {
        Answer a{200, "{}", 0};
        {
            // The lock ends before the delay, so a late answer blocks neither Script() nor
            // Requests(). The request is stored first, so it is visible even if the client gives
            // up waiting.
            std::lock_guard lock(mutex_);
            received_.push_back(std::move(r));
            // The lookup uses the path without its query, and copies the answer so that a later
            // Script() cannot change it midway.
            if (auto it = answers_.find(req.path); it != answers_.end()) a = it->second;
        }
        if (a.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
        res.status = a.status;
        res.set_content(a.body, "application/json");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Received> received_;
};

}  // namespace Zorvik::Services::Testing
