/*
 * Runs HTTP requests as libcurl easy handles on one multi handle and reports each outcome through
 * a promise. Start loads the library if needed, builds a Transfer, adds its handle to the multi
 * and parks it in active_; the network work happens in Pump, which has to be called repeatedly.
 * Pump collects the finished handles and passes them to Finish, which takes the Transfer out of
 * active_ and settles its promise. Failures reach the caller through the task as HttpError.
 */
#include "engine/net/HttpTransfers.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpError.h"

namespace Engine::Net {
namespace {

// Reads a positive number of seconds from the environment. The whole text must parse: "1.5" gives
// 1.5, while "10s", "0" and "-3" give the fallback.
double EnvSeconds(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const double d = std::strtod(v, &end);
    return (end && *end == '\0' && d > 0) ? d : fallback;
}

// libcurl calls this once per received chunk, so it appends. Returning anything but the full byte
// count would make libcurl abort the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Sorts libcurl results into the kinds callers can act on. A code not listed becomes Other, for
// example a rejected certificate (CURLE_PEER_FAILED_VERIFICATION) or an unsupported protocol.
HttpErrorKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpErrorKind::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SSL_CONNECT_ERROR:
            return HttpErrorKind::Transport;
        default:
            return HttpErrorKind::Other;
    }
}

}  // namespace

// Owns what one request needs until it ends. libcurl keeps raw pointers to the body, the header
// list and the response string, so the object lives on the heap and must not move while its handle
// is active.
struct HttpTransfers::Transfer {
    const CurlLibrary& curl;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::string body;      // request body (URL-encoded form or JSON)
    std::string response;  // response body
    Promise<HttpResponse> promise;

    explicit Transfer(const CurlLibrary& library) : curl(library) {}
    // The handle must have left the multi by now; Finish and ~HttpTransfers see to that. The null
    // tests cover a Transfer that Start gave up on halfway.
    ~Transfer() {
        if (mime) curl.mimeFree(mime);
        if (headers) curl.slistFreeAll(headers);
        if (easy) curl.easyCleanup(easy);
    }
};

HttpTransfers::HttpTransfers(Runtime&) {
    settings_.connectTimeoutSeconds = EnvSeconds("ZORVIK_HTTP_CONNECT_TIMEOUT", settings_.connectTimeoutSeconds);
    settings_.totalTimeoutSeconds = EnvSeconds("ZORVIK_HTTP_TIMEOUT", settings_.totalTimeoutSeconds);
}

HttpTransfers::~HttpTransfers() {
    if (!curl_) return;
    // Order matters to libcurl: detach the easy handles, free them with their transfers, and clean
    // up the multi last.
    for (auto& [easy, transfer] : active_) curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), transfer->easy);
    active_.clear();  // waiting tasks are abandoned, not resumed
    if (multi_) curl_->multiCleanup(static_cast<CURLM*>(multi_));
}

// Runs the set-up once. curl_ and multi_ are set together, so a non-null curl_ means both are
// usable. A failure is remembered as well: it is logged the first time and returned unchanged
// afterwards.
Status HttpTransfers::EnsureLibrary() {
    if (curl_) return {};
    if (libraryError_) return Error{*libraryError_};
    const auto library = CurlLibrary::Load(settings_.clientLibrary);
    if (library) {
        // When the library loads but gives no multi handle, control falls through to the error
        // below, which then says that it cannot start transfers.
        if (CURLM* multi = library.Value()->multiInit()) {
            curl_ = library.Value();
            multi_ = multi;
            return {};
        }
    }
    libraryError_ =
        "no HTTP requests: " + (library ? settings_.clientLibrary + " cannot start transfers" : library.ErrorMessage());
    Log::Error(*libraryError_);
    return Error{*libraryError_};
}

Task<HttpResponse> HttpTransfers::Start(Request request) {
    if (const Status ready = EnsureLibrary(); !ready) {
        Promise<HttpResponse> failed;
        Task<HttpResponse> task = failed.GetTask();
        failed.TrySetException(std::make_exception_ptr(HttpError(HttpErrorKind::Other, ready.ErrorMessage())));
        return task;
    }
    const CurlLibrary& curl = *curl_;
    auto transfer = std::make_unique<Transfer>(curl);
    // Taken before anything can fail, so that each early return below hands back a task already
    // settled with the error.
    Task<HttpResponse> task = transfer->promise.GetTask();
    CURL* easy = curl.easyInit();
    if (!easy) {
        transfer->promise.TrySetException(
            std::make_exception_ptr(HttpError(HttpErrorKind::Other, "cannot create request")));
        return task;
    }
    transfer->easy = easy;
    // libcurl copies this string, so request may go away when Start returns. It does not copy
    // CURLOPT_POSTFIELDS, which is why the body is kept in the Transfer.
    curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes whole milliseconds: 1.5 seconds becomes 1500.
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeoutSeconds * 1000));
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.totalTimeoutSeconds * 1000));
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &transfer->response);
    // An address with another scheme, such as file:, fails instead of being opened.
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");

    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl.slistAppend(transfer->headers, (name + ": " + value).c_str());
    }
    // A name with no value removes a header libcurl would add itself. Here that stops it from
    // holding back a larger body while it waits for a 100 Continue reply.
    transfer->headers = curl.slistAppend(transfer->headers, "Expect:");

    if (const auto* form = std::get_if<UrlEncodedForm>(&request.content)) {
        for (const auto& [name, value] : form->fields) {
            // The first field leaves at least "=" in the body, so this test puts "&" between
            // fields only. Fields a = 1 and b = "x y" give "a=1&b=x%20y".
            if (!transfer->body.empty()) transfer->body += '&';
            char* n = curl.easyEscape(easy, name.c_str(), static_cast<int>(name.size()));
            char* v = curl.easyEscape(easy, value.c_str(), static_cast<int>(value.size()));
            transfer->body += std::string(n) + "=" + v;
            // Memory that libcurl allocated has to go back through its own free function.
            curl.free(n);
            curl.free(v);
        }
        transfer->headers = curl.slistAppend(transfer->headers, "Content-Type: application/x-www-form-urlencoded");
    } else if (const auto* multipart = std::get_if<MultipartForm>(&request.content)) {
        transfer->mime = curl.mimeInit(easy);
        for (const auto& [name, value] : multipart->fields) {
            curl_mimepart* part = curl.mimeAddpart(transfer->mime);
            curl.mimeName(part, name.c_str());
            // The explicit length keeps zero bytes inside a value. libcurl copies the data, so the
            // parts do not depend on request.
            curl.mimeData(part, value.data(), value.size());
            curl.mimeType(part, "text/plain; charset=utf-8");
        }
        curl.easySetopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    } else if (const auto* json = std::get_if<JsonBody>(&request.content)) {
        transfer->body = json->text;
        transfer->headers = curl.slistAppend(transfer->headers, "Content-Type: application/json; charset=utf-8");
    }
    // True when the body string is what gets sent; a multipart form travels in mime instead.
    const bool hasBody = !std::holds_alternative<std::monostate>(request.content) && !transfer->mime;
    // An empty POST or PUT carries no content type (libcurl would claim a form).
    if (std::holds_alternative<std::monostate>(request.content)) {
        transfer->headers = curl.slistAppend(transfer->headers, "Content-Type:");
    }
    if (hasBody) {
        // Setting the body also switches the handle to POST, so the method is chosen after this.
        curl.easySetopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
        curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    }
    if (request.method == "GET") {
        curl.easySetopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "POST") {
        if (!hasBody && !transfer->mime) {
            // The empty body is what makes this a POST, with length 0; without it the handle would
            // keep its default, GET.
            curl.easySetopt(easy, CURLOPT_POSTFIELDS, "");
            curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        }
    } else {
        if (!hasBody && !transfer->mime && request.method == "PUT") {
            curl.easySetopt(easy, CURLOPT_POSTFIELDS, "");
            curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        }
        // Replaces only the verb in the request line. A PUT is sent the way a POST is, and a
        // DELETE without content the way a GET is.
        curl.easySetopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // libcurl keeps this pointer, so the list is handed over once complete and stays with the
    // Transfer until the end.
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl.multiAddHandle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        transfer->promise.TrySetException(
            std::make_exception_ptr(HttpError(HttpErrorKind::Other, "cannot start request")));
        return task;
    }
    // No pumping here: finishing other transfers inside Start would resume their waiters in the
    // middle of this caller's code. The frame loop (or a waiting test) advances them.
    active_.emplace(easy, std::move(transfer));
    return task;
}

// Advances all active transfers and settles those that finished. A zero timeout does not wait; a
// positive one is an upper limit, since the poll returns early on network activity.
void HttpTransfers::Pump(std::chrono::milliseconds timeout) {
    if (active_.empty()) return;
    const CurlLibrary& curl = *curl_;  // transfers are active: the library is loaded
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    if (timeout.count() > 0) {
        // Gets new transfers going first, so that the poll has their connections to wait on.
        curl.multiPerform(multi, &running);
        curl.multiPoll(multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
    }
    curl.multiPerform(multi, &running);
    int left = 0;
    // Results are copied out before any is handled: Finish removes handles from the multi, which
    // invalidates libcurl's messages, and resumed code may add new ones.
    std::vector<std::pair<void*, int>> done;
    while (CURLMsg* msg = curl.multiInfoRead(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) done.emplace_back(msg->easy_handle, static_cast<int>(msg->data.result));
    }
    for (auto& [easy, code] : done) Finish(easy, code);
}

void HttpTransfers::Finish(void* easy, int code) {
    auto it = active_.find(easy);
    if (it == active_.end()) return;
    // Taken out of active_ before the promise is settled, because resumed code may call Start and
    // change the map. The Transfer is freed when this method returns.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    active_.erase(it);
    const CurlLibrary& curl = transfer->curl;
    curl.multiRemoveHandle(static_cast<CURLM*>(multi_), transfer->easy);
    const auto result = static_cast<CURLcode>(code);
    // Concerns the transfer, not the HTTP status: a 404 or 500 reply is CURLE_OK and goes on as a
    // normal response. On failure, a partly received body is dropped.
    if (result != CURLE_OK) {
        transfer->promise.TrySetException(
            std::make_exception_ptr(HttpError(KindOf(result), curl.easyStrerror(result))));
        return;
    }
    long status = 0;
    curl.easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{static_cast<int>(status), std::move(transfer->response)};
    // Completing resumes the awaiting code, which may start new transfers: nothing of this
    // transfer is used after this line.
    transfer->promise.TrySetResult(std::move(response));
}

}  // namespace Engine::Net
