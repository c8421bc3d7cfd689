/*
 * Serves HTTP with Boost.Beast while the routes see cpp-httplib's request and response types. One
 * thread accepts connections and hands them in turn to worker threads; from then on a connection's
 * reads, handler calls and writes run on its worker's thread, so they need no locks among
 * themselves. A connection loops from ReadNext through OnRead, Fill, Router::Dispatch and Send
 * back to ReadNext until an error or a closing answer ends it. Listen must come before Run, since
 * Run starts accepting on the listeners present at that moment.
 */
#include "tools/backend/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <optional>
#include <thread>

namespace Zorvik::Backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;

namespace {
constexpr int kHttpVersion11 = 11;

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The value of a parameter in a header value such as `multipart/form-data; boundary=xyz`.
std::optional<std::string> HeaderParameter(const std::string& value, const std::string& name) {
    // The search runs on the lowered copy, so name must be given in lower case. The result is cut
    // from value at the same positions, because a boundary is case-sensitive.
    const std::string lower = Lower(value);
    std::size_t at = 0;
    // A hit counts at the start or after a separator. In form-data; filename="a.txt"; name="doc"
    // the first "name=" sits inside filename and is passed over; the second follows a space and
    // gives doc.
    while ((at = lower.find(name + "=", at)) != std::string::npos) {
        if (at == 0 || lower[at - 1] == ' ' || lower[at - 1] == ';' || lower[at - 1] == '\t') break;
        at += name.size();
    }
    if (at == std::string::npos) return std::nullopt;
    std::size_t begin = at + name.size() + 1;
    if (begin < value.size() && value[begin] == '"') {
        const auto end = value.find('"', begin + 1);
        if (end == std::string::npos) return std::nullopt;
        return value.substr(begin + 1, end - begin - 1);
    }
    const auto end = value.find_first_of("; \t", begin);
    return value.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// multipart/form-data parts into request.files; false for a body that does not parse.
bool ReadMultipart(httplib::Request& request) {
    const auto boundary = HeaderParameter(request.get_header_value("Content-Type"), "boundary");
    if (!boundary || boundary->empty()) return false;
    const std::string delimiter = "--" + *boundary;
    const std::string& body = request.body;
    std::size_t at = body.find(delimiter);
    if (at == std::string::npos) return false;
    while (true) {
        // At the top of each round, at stands on a delimiter, so the sum stays within the body and
        // compare cannot throw. A body that ends right here matches neither mark and is refused.
        at += delimiter.size();
        if (body.compare(at, 2, "--") == 0) return true;  // the closing delimiter
        if (body.compare(at, 2, "\r\n") != 0) return false;
        at += 2;
        const auto headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string::npos) return false;
        httplib::MultipartFormData part;
        bool named = false;
        std::size_t line = at;
        while (line < headersEnd) {
            auto lineEnd = body.find("\r\n", line);
            if (lineEnd == std::string::npos || lineEnd > headersEnd) lineEnd = headersEnd;
            const std::string header = body.substr(line, lineEnd - line);
            const auto colon = header.find(':');
            if (colon != std::string::npos) {
                const std::string key = Lower(header.substr(0, colon));
                std::string value = header.substr(colon + 1);
                value.erase(0, value.find_first_not_of(" \t"));
                if (key == "content-disposition") {
                    if (auto name = HeaderParameter(value, "name")) {
                        part.name = *name;
                        named = true;
                    }
                    if (auto file = HeaderParameter(value, "filename")) part.filename = *file;
                } else if (key == "content-type") {
                    part.content_type = value;
                }
            }
            line = lineEnd + 2;
        }
        const std::size_t contentBegin = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, not to the content. With the
        // content "hi" starting at 60, next is 62, two bytes are copied and at becomes 64, the
        // first dash. An empty part has next equal to contentBegin.
        const auto next = body.find("\r\n" + delimiter, contentBegin);
        if (next == std::string::npos) return false;
        part.content = body.substr(contentBegin, next - contentBegin);
        // The key is copied from part.name before the part is moved, as a pair builds its first
        // member first. A part with no name is dropped without failing the form.
        if (named) request.files.emplace(part.name, std::move(part));
        at = next + 2;
    }
}
}  // namespace

void Router::Add(std::string method, const std::string& pattern, Handler handler) {
    // Most paths are plain text: compared as such, they skip the (slow) regex match.
    const bool plain = pattern.find_first_of("\\^$.|?*+()[]{}") == std::string::npos;
    // An empty exact text marks a regex route for Dispatch. A dot counts as regex syntax, so
    // /a.json becomes one. A malformed pattern throws here, at set-up, rather than during a
    // request.
    routes_.push_back(Route{std::move(method), plain ? pattern : std::string(),
                            plain ? std::regex() : std::regex(pattern), std::move(handler)});
}

void Router::Dispatch(httplib::Request& request, httplib::Response& response) const {
    // The first match in order of adding wins, so a narrow route must be added before a broad
    // regex that also covers it. A known path under another method ends in the same 404.
    for (const auto& route : routes_) {
        if (route.method != request.method) continue;
        // A regex has to match the whole path. request.matches points into request.path, so the
        // path must stay unchanged while a handler reads its groups.
        if (!route.exact.empty() ? route.exact == request.path
                                 : std::regex_match(request.path, request.matches, route.pattern)) {
            route.handler(request, response);
            return;
        }
    }
    response.status = 404;
    Refuse(request, response);
}

void Router::Refuse(const httplib::Request& request, httplib::Response& response) const {
    if (refusal_) refusal_(request, response);
}

struct HttpServer::Impl {
    // One thread runs one context. The guard keeps run() from returning while the worker has no
    // connection.
    struct Worker {
        asio::io_context io{1};
        std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
        std::thread thread;
    };
    // Held by unique_ptr, since pending accepts keep a reference to the listener, which a growing
    // vector must not move.
    struct Listener {
        Tcp::acceptor acceptor;
        std::function<Router&(int)> routerOf;
        std::size_t next = 0;  // worker of the next connection
    };

    Impl(int workerCount, HttpLimits limits) : limits(limits) {
        for (int i = 0; i < workerCount; ++i) workers.push_back(std::make_unique<Worker>());
        for (auto& worker : workers) worker->guard.emplace(worker->io.get_executor());
    }

    void Accept(Listener& listener);

    HttpLimits limits;
    asio::io_context acceptIo{1};  // the listening sockets
    std::vector<std::unique_ptr<Worker>> workers;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::thread acceptThread;
    // Raised on the accept thread and lowered when a Connection is destroyed, often on a worker,
    // hence atomic.
    std::atomic<std::size_t> open{0};  // connections being served
    bool running = false;
};

namespace {

// Kept alive by its pending operation, whose handler holds a shared pointer. A path that starts no
// further operation therefore ends the connection. It must be owned by a shared_ptr before
// ReadNext, or shared_from_this throws.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, const Router& router, const HttpLimits& limits, std::atomic<std::size_t>& open)
        : stream_(std::move(socket)), router_(router), limits_(limits), open_(open) {
        beast::error_code ignored;
        const auto peer = stream_.socket().remote_endpoint(ignored);
        remoteAddress_ = peer.address().to_string();
        remotePort_ = peer.port();
        stream_.socket().set_option(Tcp::no_delay(true), ignored);
    }
    // Matches the fetch_add in Accept, which runs before the object is made. A refused socket gets
    // no Connection and is counted back there.
    ~Connection() { open_.fetch_sub(1); }

    void ReadNext() {
        // A Beast parser serves one message, so a new one is made per request. buffer_ stays, as
        // it may already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(limits_.maxHeaderBytes));
        parser_->body_limit(limits_.maxBodyBytes);
        // One deadline for the whole request: a client that trickles it in is dropped.
        stream_.expires_after(limits_.requestDeadline);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(beast::error_code error) {
        if (error == http::error::end_of_stream || error == beast::error::timeout || error == asio::error::eof ||
            error == asio::error::operation_aborted || error == asio::error::connection_reset) {
            return Close();
        }
        httplib::Request request;
        httplib::Response response;
        if (error) {
            // Unreadable: refused and the connection closed, since what follows cannot be trusted.
            if (error == http::error::header_limit) {
                response.status = 431;
            } else if (error == http::error::body_limit) {
                response.status = 413;
            } else {
                response.status = 400;
            }
            Fill(request, /*withBody=*/false);
            router_.Refuse(request, response);
            return Send(std::move(response), false);
        }
        const auto& message = parser_->get();
        std::size_t fields = 0;
        for (auto it = message.begin(); it != message.end(); ++it) ++fields;
        const bool keepAlive = message.keep_alive();
        if (fields > limits_.maxHeaderCount) {
            response.status = 431;
            Fill(request, false);
            router_.Refuse(request, response);
            return Send(std::move(response), false);
        }
        const bool sendsBody = message.method() == http::verb::post || message.method() == http::verb::put;
        const bool framed = message.find(http::field::content_length) != message.end() || message.chunked();
        // A POST or PUT must say how long its body is; Content-Length: 0 is enough. Fill comes
        // first in the condition, so the refusal finds the request filled in either case.
        if (!Fill(request, true) || (sendsBody && !framed)) {
            response.status = 400;
            router_.Refuse(request, response);
            return Send(std::move(response), false);
        }
        // The handler runs to its end on the worker's thread, so a slow one holds up that worker's
        // other connections.
        router_.Dispatch(request, response);
        Send(std::move(response), keepAlive);
    }

    // The parsed message as the routes read it; false when its target or form does not parse.
    bool Fill(httplib::Request& request, bool withBody) {
        const auto& message = parser_->get();
        request.method = std::string(message.method_string());
        request.remote_addr = remoteAddress_;
        request.remote_port = remotePort_;
        const std::string target(message.target());
        const auto question = target.find('?');
        request.target = target;
        // Split first, decode after: /a%3Fb?x=1 gives the path /a?b and the query x=1, whereas
        // decoding first would cut the path at /a. A plus sign in the path stays a plus.
        request.path = httplib::detail::decode_url(target.substr(0, question), false);
        if (!withBody) return true;
        for (const auto& field : message) {
            request.headers.emplace(std::string(field.name_string()), std::string(field.value()));
        }
        if (question != std::string::npos)
            httplib::detail::parse_query_text(target.substr(question + 1), request.params);
        request.body = message.body();
        const std::string type = Lower(request.get_header_value("Content-Type"));
        if (type.rfind("multipart/form-data", 0) == 0) return ReadMultipart(request);
        if (type.rfind("application/x-www-form-urlencoded", 0) == 0) {
            httplib::detail::parse_query_text(request.body, request.params);
        }
        return true;
    }

    void Send(httplib::Response response, bool keepAlive) {
        // async_write returns before the bytes are sent, so the message lives in a shared pointer
        // that the handler holds.
        auto answer = std::make_shared<http::response<http::string_body>>();
        answer->version(kHttpVersion11);
        answer->result(static_cast<unsigned>(response.status));
        for (const auto& [name, value] : response.headers) answer->set(name, value);
        answer->body() = std::move(response.body);
        answer->keep_alive(keepAlive);
        // Derives Content-Length from the body, so it must come after the body is set.
        answer->prepare_payload();
        stream_.expires_after(limits_.requestDeadline);
        http::async_write(stream_, *answer,
                          [self = shared_from_this(), answer, keepAlive](beast::error_code error, std::size_t) {
                              if (error || !keepAlive) return self->Close();
                              self->ReadNext();
                          });
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(Tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const Router& router_;
    const HttpLimits& limits_;
    std::atomic<std::size_t>& open_;
    std::string remoteAddress_;
    int remotePort_ = 0;
};

// A full house answers at once and closes, so clients learn it instead of hanging.
void RefuseFull(Tcp::socket& socket) {
    // Content-Length counts the JSON text and its line break, 30 + 2 = 32, and has to follow a
    // change of the text.
    static constexpr std::string_view kAnswer =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: 32\r\n"
        "Connection: close\r\nRetry-After: 1\r\n\r\n{\"errorMessage\":\"SERVER BUSY\"}\r\n";
    beast::error_code ignored;
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(kAnswer.data(), kAnswer.size()), ignored);
    socket.shutdown(Tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

}  // namespace

void HttpServer::Impl::Accept(Listener& listener) {
    // With 4 workers, a listener's connections go to 0, 1, 2, 3, 0 and so on. The remainder needs
    // at least one worker.
    const std::size_t index = listener.next++ % workers.size();
    auto& worker = *workers[index];
    listener.acceptor.async_accept(worker.io, [this, &listener, index](beast::error_code error, Tcp::socket socket) {
        if (error == asio::error::operation_aborted || !listener.acceptor.is_open()) return;
        if (error) {
            // Out of descriptors or memory: try again shortly rather than spin on the error.
            auto pause = std::make_shared<asio::steady_timer>(acceptIo, std::chrono::milliseconds(50));
            pause->async_wait([this, &listener, pause](beast::error_code) {
                if (listener.acceptor.is_open()) Accept(listener);
            });
            return;
        }
        {
            // fetch_add gives the count before this connection: with a limit of 2, the third sees
            // 2, is counted back and refused.
            if (open.fetch_add(1) >= limits.maxConnections) {
                open.fetch_sub(1);
                RefuseFull(socket);
            } else {
                auto connection = std::make_shared<Connection>(
                    std::move(socket), listener.routerOf(static_cast<int>(index)), limits, open);
                // Posting moves the first read to the worker's thread; starting it here would let
                // two threads touch the connection.
                asio::post(workers[index]->io, [connection] { connection->ReadNext(); });
            }
        }
        Accept(listener);
    });
}

HttpServer::HttpServer(int workers, HttpLimits limits) : impl_(std::make_unique<Impl>(workers, limits)) {}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Workers() const { return static_cast<int>(impl_->workers.size()); }

Engine::Result<int> HttpServer::Listen(const std::string& host, int port, std::function<Router&(int)> routerOf) {
    beast::error_code error;
    // make_address reads numeric addresses and resolves no names, so localhost is replaced by
    // hand.
    const auto address = asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host, error);
    if (error) return Engine::Error{"cannot listen on " + host + ": not an IP address"};
    const Tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    Tcp::acceptor acceptor(impl_->acceptIo);
    acceptor.open(endpoint.protocol(), error);
    // Address reuse lets a restart bind while old connections linger; it never lets a second
    // program listen on the same port (no port sharing is asked for).
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(impl_->limits.backlog, error);
    if (error) {
        return Engine::Error{"cannot listen on " + host + ":" + std::to_string(port) + ": " + error.message()};
    }
    // For port 0 the system picks a free port, and this is how the caller learns it.
    const int bound = acceptor.local_endpoint().port();
    impl_->listeners.push_back(
        std::make_unique<Impl::Listener>(Impl::Listener{std::move(acceptor), std::move(routerOf)}));
    return bound;
}

void HttpServer::Run() {
    if (impl_->running) return;
    impl_->running = true;
    // Accepts are started before the accept thread, whose run() would return at once with nothing
    // pending.
    for (auto& listener : impl_->listeners) impl_->Accept(*listener);
    for (auto& worker : impl_->workers) worker->thread = std::thread([w = worker.get()] { w->io.run(); });
    impl_->acceptThread = std::thread([this] { impl_->acceptIo.run(); });
}

void HttpServer::Stop() {
    if (!impl_->running) return;
    impl_->running = false;
    // The acceptors are used on the accept thread, so they are closed there. That ends the pending
    // accepts, and run() returns once a 50 ms pause still under way is over as well.
    asio::post(impl_->acceptIo, [this] {
        for (auto& listener : impl_->listeners) {
            beast::error_code ignored;
            listener->acceptor.close(ignored);
        }
    });
    impl_->acceptThread.join();
    // After the join no new connection can arrive. stop() drops waiting work, so answers still
    // being sent may be cut off, though a handler already running ends first. Stop must not be
    // called from a route's handler, as it would join its own thread.
    for (auto& worker : impl_->workers) {
        worker->guard.reset();
        worker->io.stop();
    }
    for (auto& worker : impl_->workers) worker->thread.join();
}

}  // namespace Zorvik::Backend
