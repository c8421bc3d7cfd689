/*
 * Runs the HTTP client against a real server on the loopback interface and checks what arrives
 * there and how each outcome comes back. The server writes the method, path, query, headers and
 * body it received into its answer, so a test inspects a request by searching the response text.
 * Requests are tasks that advance while the fixture pumps the transfers and steps the runtime. Any
 * status the server sends is a normal response; only a request without an answer ends in an
 * HttpError, whose kind tells the causes apart.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpError.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"

namespace Engine::Net {
namespace {

// A loopback server that echoes what it received.
class EchoServer {
public:
    EchoServer() {
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            std::string out = req.method + " " + req.path;
            if (!req.params.empty()) {
                out += "?";
                // The library has already split and decoded the query, so it is rebuilt with a ';'
                // after each pair: ?user=7 comes back as "?user=7;".
                for (const auto& [k, v] : req.params) out += k + "=" + v + ";";
            }
            out += "\nauth=" + req.get_header_value("Authorization");
            out += "\ntype=" + req.get_header_value("Content-Type");
            // Multipart fields arrive parsed into req.files, so they are listed by name and
            // content instead of as a raw body.
            if (req.is_multipart_form_data()) {
                for (const auto& [name, file] : req.files) out += "\npart " + name + "=" + file.content;
            } else {
                out += "\nbody=" + req.body;
            }
            res.set_content(out, "text/plain");
        };
        server_.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/elsewhere"); });
        // Sleeps 1.5 s, far longer than the 0.3 s limit of the timeout test, and long enough to be
        // still unanswered when the shutdown test ends.
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server_.Get("/empty500", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Catch-alls last: the first matching route answers.
        server_.Get(".*", echo);
        server_.Post(".*", echo);
        server_.Put(".*", echo);
        // Waits at most one second for another request on an idle connection, so connections the
        // client keeps open do not hold the worker threads for long.
        server_.set_keep_alive_timeout(1);
        // The system picks a free port, so test runs side by side do not collide. Binding happens
        // before the thread starts, so the port is known once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server stops, so it needs its own thread. The wait
        // that follows matters for teardown too: stop() acts only on a running server, and a stop
        // that came too early would leave join() waiting forever.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~EchoServer() {
        // Stopping first makes the listening call return; join() could not finish otherwise, and
        // destroying a thread that was not joined would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Drives one request to its end on the test's own thread and returns its result. The 2000
    // rounds bound the wait, so a request that never completes is reported instead of hanging the
    // run. A failed request throws its HttpError from Result(), which the failure tests catch.
    template <class T>
    T Await(Task<T> task) {
        auto& transfers = runtime->Module<HttpTransfers>();
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            transfers.Pump(std::chrono::milliseconds(5));
            runtime.Step();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    EchoServer server;  // outlives the runtime, whose transfers keep connections open
    // Members are destroyed in reverse order, so being declared after the server makes the runtime
    // go first.
    Testing::TestRuntime runtime;
};

TEST_F(HttpClientTest, RelativePathsResolveAgainstTheBaseAddressWithTheQueryUnchanged) {
    struct Case {
        const char* base;
        const char* path;
        const char* url;
    };
    // Exactly one slash joins base and path, whether or not the base ends in one. The %2B must
    // survive as written: decoded to a bare '+', it would be read as a space in a query.
    const Case cases[] = {
        {"http://h:5000", "profile/getProfile", "http://h:5000/profile/getProfile"},
        {"http://h:50000/", "login/gc", "http://h:50000/login/gc"},
        {"http://h:5000", "register?token=a%2Bb", "http://h:5000/register?token=a%2Bb"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient(c.base).Resolve(c.path), c.url);
}

TEST_F(HttpClientTest, SendsEachBodyKindWithItsContentTypeAndTheDefaultHeaders) {
    HttpClient client(server.Base());
    client.AddHeader("Authorization", "Bearer first");
    // Header names match without regard to case, so the lower-case name removes the header added
    // above.
    EXPECT_TRUE(client.RemoveHeader("authorization"));
    EXPECT_FALSE(client.HasHeader("Authorization"));
    client.AddHeader("Authorization", "Bearer tok");

    HttpResponse get = Await(client.Get("profile/getProfile?user=7"));
    EXPECT_EQ(get.status, 200);
    EXPECT_NE(get.body.find("GET /profile/getProfile?user=7;"), std::string::npos);
    EXPECT_NE(get.body.find("auth=Bearer tok"), std::string::npos);

    HttpResponse form = Await(client.Post("race/addRecord", UrlEncodedForm{{{"TrackId", "101"}, {"name", "a b&c"}}}));
    EXPECT_NE(form.body.find("type=application/x-www-form-urlencoded"), std::string::npos);
    // The '&' inside the value becomes %26, so it cannot be taken for the separator between
    // fields, and the space becomes %20 rather than '+'.
    EXPECT_NE(form.body.find("body=TrackId=101&name=a%20b%26c"), std::string::npos);

    HttpResponse multipart = Await(client.Put("profile/update", MultipartForm{{{"first", "Ü1"}, {"second", "2"}}}));
    EXPECT_NE(multipart.body.find("PUT /profile/update"), std::string::npos);
    EXPECT_NE(multipart.body.find("part first=Ü1"), std::string::npos);
    EXPECT_NE(multipart.body.find("part second=2"), std::string::npos);

    HttpResponse json = Await(client.Post("x", JsonBody{R"({"a":1})"}));
    EXPECT_NE(json.body.find("type=application/json; charset=utf-8"), std::string::npos);
    EXPECT_NE(json.body.find(R"(body={"a":1})"), std::string::npos);
}

TEST_F(HttpClientTest, RedirectsAreNotFollowedAndErrorStatusesAreResponses) {
    HttpClient client(server.Base());
    HttpResponse redirect = Await(client.Get("redirect"));
    // Following the redirect would reach the catch-all echo and return 200, so a 302 shows that it
    // was left alone.
    EXPECT_EQ(redirect.status, 302);
    HttpResponse empty = Await(client.Get("empty500"));
    EXPECT_EQ(empty.status, 500);
    EXPECT_TRUE(empty.body.empty());
}

TEST_F(HttpClientTest, FailuresWithoutAResponseAreToldApart) {
    // A port nobody listens on: bind one, then close it.
    int closedPort = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so the port is 0 and bind picks a free one; getsockname then reads
        // back which.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        closedPort = ntohs(addr.sin_port);
        ::close(fd);
    }
    HttpClient refused("http://127.0.0.1:" + std::to_string(closedPort));
    Task<HttpResponse> r = refused.Get("x");
    try {
        Await(std::move(r));
        ADD_FAILURE() << "a refused connection must fail";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.Kind(), HttpErrorKind::Transport);
    }

    // Set before the request starts. The server answers only after 1.5 s, so the limit passes
    // first and the error is Timeout rather than Transport.
    runtime->Module<HttpTransfers>().Settings().totalTimeoutSeconds = 0.3;
    HttpClient slow(server.Base());
    try {
        Await(slow.Get("slow"));
        ADD_FAILURE() << "a slow answer must time out";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.Kind(), HttpErrorKind::Timeout);
    }
}

// The HTTP library is loaded at the first request; without it every request fails with an error
// that says which library is missing, logged once, and the game goes on.
TEST(HttpLibraryTest, WithoutTheHttpLibraryRequestsFailAndSayWhy) {
    struct Case {
        const char* library;
        const char* says;
    };
    // The two rows fail at different stages: the first file cannot be loaded at all, the second
    // loads but lacks a function the client needs.
    const Case cases[] = {
        {"libzorvik-no-such-http.so.0", "cannot load libzorvik-no-such-http.so.0"},
        {"libz.so.1", "libz.so.1 has no curl_global_init"},  // a real library, not the HTTP one
    };
    for (const Case& c : cases) {
        // A new runtime for each row starts with an empty log and its own library setting, so the
        // count of log entries below covers this row alone.
        Testing::TestRuntime game;
        game->Module<HttpTransfers>().Settings().clientLibrary = c.library;
        const HttpClient client("http://127.0.0.1:9");
        // The second attempt shows that later requests fail the same way without adding another
        // log entry.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Task<HttpResponse> r = client.Get("x");
            // The task must already be complete without any pumping, since no transfer could be
            // started.
            ASSERT_TRUE(r.IsCompleted()) << c.library;
            try {
                (void)r.Result();
                ADD_FAILURE() << c.library << ": a request without the library must fail";
            } catch (const HttpError& e) {
                EXPECT_EQ(e.Kind(), HttpErrorKind::Other) << c.library;
                EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            }
        }
        const auto& entries = game.Logs().Entries();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [&](const LogEntry& e) {
                                    return e.level == LogLevel::Error && e.text.find(c.says) != std::string::npos;
                                }),
                  1)
            << game.Logs().Text();
        // The runtime must still step normally after the failed requests.
        game.Step();
    }
}

TEST_F(HttpClientTest, RequestsInFlightAtShutdownAreAbandonedWithoutLeaks) {
    HttpClient client(server.Base());
    bool resumed = false;
    // The coroutine reaches client and resumed through the lambda object, so the lambda is kept in
    // a named variable that outlives the task.
    auto waiter = [&]() -> Task<void> {
        co_await client.Get("slow");
        resumed = true;
    };
    Task<void> t = waiter();
    // One step is far too short for the slow answer, so the coroutine is still suspended when the
    // test returns, and teardown has to deal with an open request.
    runtime.Step();
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace Engine::Net
